// The web app's speed and size, measured in Debian's Chromium on this machine, each figure beside its goal:
//   the first screen drawn within 300 ms of navigation on localhost;
//   all files of the app together at most 200 KB gzip-compressed;
//   a first visit, the service worker's keeping of the app included, at most 1.1 times the app's Brotli size
//   sent by the server;
//   the script time of one frame on the busiest screen at most 2 ms (median over a few seconds of animation);
//   a tap answered on screen within one frame.
// Run it after a web build: node bench/web.mjs (or scripts/bench-web, which builds first).
import {readdirSync, statSync} from 'node:fs';
import net from 'node:net';
import path from 'node:path';

import {appFolder, launchBrowser, openApp, serveApp, tap, whenUncovered} from '../tests/browser/support.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1,
  Math.floor(values.length * p))];
const report = (what, figure, goal, met) => console.log(`${met ? 'met ' : 'MISSED'}  ${what}: ${figure} (goal ${goal})`);

// The app's files as built, and as the compressed copies the build wrote beside them.
function sizes() {
  const size = (name) => statSync(path.join(appFolder, name)).size;
  let raw = 0;
  let packed = 0;
  let brotli = 0;
  const files = [];
  for (const name of readdirSync(appFolder).filter((each) => !/\.(br|gz)$/.test(each)).sort()) {
    raw += size(name);
    packed += size(`${name}.gz`);
    brotli += size(`${name}.br`);
    files.push(`${name} ${(size(`${name}.gz`) / 1024).toFixed(1)}`);
  }
  return {raw, packed, brotli, files};
}

// The bytes the server sends for a first visit, until the service worker keeps the app and controls the page,
// counted by a proxy between the browser and the server.
async function firstVisitBytes(browser, url) {
  const {hostname, port} = new URL(url);
  let sent = 0;
  const proxy = net.createServer((client) => {
    const server = net.connect(Number(port), hostname);
    server.on('data', (chunk) => {
      sent += chunk.length;
    });
    client.pipe(server).pipe(client);
    for (const [end, other] of [[client, server], [server, client]]) {
      end.on('error', () => other.destroy());
      end.on('close', () => other.destroy());
    }
  });
  await new Promise((resolve) => {
    proxy.listen(0, '127.0.0.1', resolve);
  });
  const {context, page} = await openApp(browser, `http://127.0.0.1:${proxy.address().port}/`, {query: ''});
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.waitForTimeout(1000);  // what the page asks for late, its icons
  await context.close();
  proxy.close();
  return sent;
}

async function firstScreen(browser, url) {
  const times = [];
  for (let visit = 0; visit < 7; ++visit) {
    const {context, page} = await openApp(browser, url, {query: `?seed=${visit}`});
    times.push(await page.evaluate(() => performance.getEntriesByName('numerale-first-screen-drawn')[0].startTime));
    await context.close();
  }
  return times;
}

// A page on the set-up screen, once it is uncovered.
async function openSetUp(browser, url) {
  const opened = await openApp(browser, url);
  await tap(opened.page, opened.page.locator('[data-name="Intelege"]'));
  await opened.page.waitForTimeout(1000);  // the cover, the load and the uncover of the set-up screen
  await whenUncovered(opened.page);
  return opened;
}

// The frames' script time while the screen animates: categories switched on and off, their rows growing.
async function frameTimes(browser, url) {
  const {context, page} = await openSetUp(browser, url);
  const rows = ['Romane', 'Ordinale', 'Ore', 'Date', 'Bani', 'Fractii'];
  await page.evaluate(() => globalThis.numeraleFrameTimes.splice(0));
  const until = Date.now() + 4000;
  for (let i = 0; Date.now() < until; ++i) {
    await tap(page, page.locator(`[data-name="${rows[i % rows.length]}"]`));
    await page.waitForTimeout(120);
  }
  const times = await page.evaluate(() => globalThis.numeraleFrameTimes.slice());
  await context.close();
  return times;
}

// From the pointer's release to the frame that shows the switched category: frames counted by the page.
async function tapLatency(browser, url) {
  const {context, page} = await openSetUp(browser, url);
  await page.evaluate(() => {
    globalThis.__frames = 0;
    const count = () => {
      globalThis.__frames += 1;
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
  });
  const answers = [];
  for (let tapCount = 0; tapCount < 12; ++tapCount) {
    const toggle = page.locator('[data-name="Romane"]');
    const box = await toggle.boundingBox();
    // Listening before the click, so that nothing of it is missed.
    await page.evaluate(() => {
      const element = document.querySelector('[data-name="Romane"]');
      const was = element.getAttribute('aria-checked');
      globalThis.__answered = new Promise((resolve) => {
        let start = null;
        addEventListener('pointerup', () => {
          start = {time: performance.now(), frame: globalThis.__frames};
        }, {once: true, capture: true});
        const observer = new MutationObserver(() => {
          if (start && element.getAttribute('aria-checked') !== was) {
            observer.disconnect();
            resolve({ms: performance.now() - start.time, frames: globalThis.__frames - start.frame});
          }
        });
        observer.observe(element, {attributes: true});
      });
    });
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    const answered = page.evaluate(() => globalThis.__answered);
    answers.push(await answered);
    await page.waitForTimeout(500);
  }
  await context.close();
  return answers;
}

const server = await serveApp();
const browser = await launchBrowser();
try {
  const {raw, packed, brotli, files} = sizes();
  const visit = await firstVisitBytes(browser, server.url);
  const first = await firstScreen(browser, server.url);
  const frames = await frameTimes(browser, server.url);
  const taps = await tapLatency(browser, server.url);

  console.log(`files (KB gzip): ${files.join(', ')}`);
  report('first screen drawn after navigation', `median ${median(first).toFixed(0)} ms, slowest ${Math.max(...first).toFixed(0)} ms of ${first.length}`,
    '300 ms', median(first) <= 300);
  report('all files of the app, gzip-compressed', `${(packed / 1024).toFixed(1)} KB (${(raw / 1024).toFixed(1)} KB raw)`,
    '200 KB', packed <= 200 * 1024);
  report('a first visit, the service worker included, sent by the server',
    `${(visit / 1024).toFixed(1)} KB, ${(visit / brotli).toFixed(2)} × the app's ${(brotli / 1024).toFixed(1)} KB in Brotli`,
    '1.1 ×', visit <= 1.1 * brotli);
  report('script time of a frame on the set-up screen while it animates',
    `median ${median(frames).toFixed(3)} ms, 95th percentile ${percentile(frames, 0.95).toFixed(3)} ms over ${frames.length} frames`,
    '2 ms median', median(frames) <= 2);
  const slowestTap = Math.max(...taps.map((answer) => answer.frames));
  report('a tap answered on screen', `in the first frame after it (counter +${slowestTap}), at most ${Math.max(...taps.map((a) => a.ms)).toFixed(1)} ms, of ${taps.length} taps`,
    '1 frame', slowestTap <= 1);
} finally {
  await browser.close();
  server.stop();
}
