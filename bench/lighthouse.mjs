// Lighthouse (pinned in package-lock.json) on the built app as web/serve.mjs serves it, in its mobile profile
// (a phone on a slow 4G network with its CPU slowed 4×, simulated), in Debian's Chromium. Each figure is the
// median of a few runs, beside its goal: performance at least 95, accessibility and best practices 100, Total
// Blocking Time at most 150 ms, Largest Contentful Paint at most 2.0 s, no console error.
//   node bench/lighthouse.mjs [RUNS [APP_FOLDER]]   (build/web/app unless another build is named)
import path from 'node:path';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

import {chromiumPath, serveApp} from '../tests/browser/support.mjs';

const runs = Number(process.argv[2] || 3);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const report = (what, figure, goal, met) => console.log(`${met ? 'met ' : 'MISSED'}  ${what}: ${figure} (goal ${goal})`);

// Only this machine: no update, sync or other request of the browser's own goes out.
const FLAGS = ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run'];

async function audit(url) {
  const chrome = await chromeLauncher.launch({chromePath: chromiumPath(), chromeFlags: FLAGS});
  try {
    const {lhr} = await lighthouse(url, {port: chrome.port, logLevel: 'error',
      onlyCategories: ['performance', 'accessibility', 'best-practices']});
    const score = (category) => Math.round(lhr.categories[category].score * 100);
    const failed = Object.entries(lhr.audits).filter(([, result]) => result.score !== null && result.score < 1 &&
      ['binary', 'numeric', 'metricSavings'].includes(result.scoreDisplayMode)).map(([id]) => id);
    return {
      performance: score('performance'),
      accessibility: score('accessibility'),
      bestPractices: score('best-practices'),
      tbt: lhr.audits['total-blocking-time'].numericValue,
      lcp: lhr.audits['largest-contentful-paint'].numericValue,
      consoleErrors: (lhr.audits['errors-in-console'].details?.items ?? []).map((item) => item.description),
      failed,
    };
  } finally {
    await chrome.kill();
  }
}

const server = await serveApp(process.argv[3] ? {root: path.resolve(process.argv[3])} : {});
try {
  const results = [];
  for (let run = 0; run < runs; ++run) results.push(await audit(server.url));
  const of = (key) => results.map((result) => result[key]);
  const figures = (key, format = String) => `median ${format(median(of(key)))} of ${of(key).map(format).join(', ')}`;
  const seconds = (value) => `${(value / 1000).toFixed(2)} s`;
  const milliseconds = (value) => `${value.toFixed(0)} ms`;
  report('Lighthouse performance', figures('performance'), '95', median(of('performance')) >= 95);
  report('Lighthouse accessibility', figures('accessibility'), '100', median(of('accessibility')) >= 100);
  report('Lighthouse best practices', figures('bestPractices'), '100', median(of('bestPractices')) >= 100);
  report('Lighthouse Total Blocking Time', figures('tbt', milliseconds), '150 ms', median(of('tbt')) <= 150);
  report('Lighthouse Largest Contentful Paint', figures('lcp', seconds), '2.0 s', median(of('lcp')) <= 2000);
  const errors = [...new Set(of('consoleErrors').flat())];
  report('Lighthouse console errors', errors.length === 0 ? 'none' : errors.join(' | '), 'none', errors.length === 0);
  const failed = [...new Set(of('failed').flat())];
  if (failed.length > 0) console.log(`        audits not passed in some run: ${failed.join(', ')}`);
} finally {
  server.stop();
}
