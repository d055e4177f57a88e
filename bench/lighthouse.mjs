// Lighthouse (pinned in package-lock.json) on the built app as web/serve.mjs serves it, in its mobile profile
// (a phone on a slow 4G network with its CPU slowed 4×, simulated), in Debian's Chromium, and on the floor
// (bench/floor) in turn, in the same run. Each figure is the median of a few runs, beside its goal: performance
// at least 95, accessibility and best practices 100, Total Blocking Time at most 150 ms, Largest Contentful
// Paint at most 2.0 s and at most 1.1 × the floor's, no console error.
//   node bench/lighthouse.mjs [RUNS [APP_FOLDER]] [--port PORT] [--floor-port PORT]
// The app's folder is build/web/app unless another build is named; with --port, the app is the one a server
// already started on that port of this machine serves (waited for until it listens). The floor is
// build/web/floor, or the one served on --floor-port.
import path from 'node:path';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

import {chromiumPath, serveApp} from '../tests/browser/support.mjs';
import {besideFloor, floorBuilt, floorFolder, listening, median, option, positional, report} from './support.mjs';

const [runsGiven, folderGiven] = positional();
const runs = Number(runsGiven || 3);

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

// The server of a folder, or the one already started on `port`.
async function served(port, root) {
  if (port !== null) return {url: await listening(port), stop: () => {}};
  return serveApp({root});
}

const appPort = option('port');
const floorPort = option('floor-port');
const servers = [];
try {
  const app = await served(appPort, folderGiven ? path.resolve(folderGiven) : undefined);
  servers.push(app);
  const floor = floorPort !== null || floorBuilt() ? await served(floorPort, floorFolder) : null;
  if (floor) servers.push(floor);
  const results = [];
  const floorResults = [];
  for (let run = 0; run < runs; ++run) {
    results.push(await audit(app.url));
    if (floor) floorResults.push(await audit(floor.url));
  }
  const of = (key, from = results) => from.map((result) => result[key]);
  const figures = (key, format = String) => `median ${format(median(of(key)))} of ${of(key).map(format).join(', ')}`;
  const seconds = (value) => `${(value / 1000).toFixed(2)} s`;
  const milliseconds = (value) => `${value.toFixed(0)} ms`;
  report('Lighthouse performance', figures('performance'), '95', median(of('performance')) >= 95);
  report('Lighthouse accessibility', figures('accessibility'), '100', median(of('accessibility')) >= 100);
  report('Lighthouse best practices', figures('bestPractices'), '100', median(of('bestPractices')) >= 100);
  report('Lighthouse Total Blocking Time', figures('tbt', milliseconds), '150 ms', median(of('tbt')) <= 150);
  report('Lighthouse Largest Contentful Paint', figures('lcp', seconds), '2.0 s', median(of('lcp')) <= 2000);
  if (floor) {
    besideFloor(`Lighthouse Largest Contentful Paint (median of ${runs}; the floor's ` +
      `${of('lcp', floorResults).map(seconds).join(', ')})`, median(of('lcp')), median(of('lcp', floorResults)),
    seconds, 1.1);
  }
  const errors = [...new Set(of('consoleErrors').flat())];
  report('Lighthouse console errors', errors.length === 0 ? 'none' : errors.join(' | '), 'none', errors.length === 0);
  const failed = [...new Set(of('failed').flat())];
  if (failed.length > 0) console.log(`        audits not passed in some run: ${failed.join(', ')}`);
} finally {
  for (const server of servers) server.stop();
}
