// The web app's speed and size, measured in Debian's Chromium on this machine, each figure beside its goal.
// The slow phone is Chromium's own emulation through the DevTools protocol: the CPU slowed 4× and a network
// of 400 kbit/s with 400 ms round trips. Each figure is the median of a few runs, since the machine is shared.
//   On this machine (1×): the first screen within 300 ms of navigation; a frame in which nothing changes at
//     most 0.05 ms of script, one whose only motion is the first screen's sun at most 0.3 ms, and one of the
//     set-up screen while its rows grow at most 2 ms; no main-thread task of a screen change over 8 ms (the
//     length of a frame at 120 Hz).
//   With the CPU slowed 4×: the first screen within 250 ms, no main-thread task over 50 ms while the app
//     starts (from the task that runs its script: the browser's navigation before it is shown apart) or in
//     any screen change, and a tap drawn in the next frame.
//   On the slow network, a first visit: the first screen within 4.5 s, and all the bytes sent for it, the
//     service worker's included, at most 1.1 × the app compressed.
//   All files of the app together at most 200 KB gzip-compressed (its own voice apart: bench/voice.mjs).
//   Beside the floor (bench/floor, a page of one div whose tap its program handles), measured in turn with the
//     app in the same run, the CPU slowed 4×: the first screen at most 1.3 × the floor's, and the longest
//     main-thread task while it starts (the floor's for comparison; the goal is the app's 50 ms).
// Run it after a web build: node bench/web.mjs [APP_FOLDER] (build/web/app unless another build is named, to
// compare two; the floor is build/web/floor, measured when it is built), or scripts/bench-web, which builds
// both first and runs Lighthouse too.
import {readdirSync, readFileSync} from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import {gzipSync} from 'node:zlib';

import {appFolder as builtApp, launchBrowser, serveApp, standIns, tap, whenUncovered} from '../tests/browser/support.mjs';
import {besideFloor, floorBuilt, floorFolder, median, report} from './support.mjs';

const appFolder = process.argv[2] ? path.resolve(process.argv[2]) : builtApp;

const RUNS = 3;
const SLOW_CPU = 4;
const SLOW_NETWORK = {offline: false, latency: 400, downloadThroughput: 400000 / 8, uploadThroughput: 400000 / 8};
// The screen changes of a learner's round through the three activities: the control tapped for each (an
// activity's arrow ends its level with the summary, whose "Meniu" goes back to the set-up screen).
const SCREEN_CHANGES = ['Intelege', 'Start', 'Back', 'Menu', 'Back', 'Scrie', 'Start', 'Back', 'Menu', 'Back',
  'Vorbeste', 'Start'];

const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1,
  Math.floor(values.length * p))];
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
const ms = (value, digits = 0) => `${value.toFixed(digits)} ms`;

async function repeated(times, measure) {
  const results = [];
  for (let run = 0; run < times; ++run) results.push(await measure(run));
  return results;
}

function sizes() {
  let raw = 0;
  let packed = 0;
  const files = [];
  for (const name of readdirSync(appFolder).sort()) {
    const file = path.join(appFolder, name);
    if (/\.(br|gz)$/.test(name)) continue;  // the server's compressed copies of the files counted here
    if (name === 'voice.bin') continue;  // the app's own voice, which a first visit never downloads (bench/voice.mjs)
    const bytes = readFileSync(file);
    const gzipped = gzipSync(bytes, {level: 9}).length;
    raw += bytes.length;
    packed += gzipped;
    files.push(`${name} ${(gzipped / 1024).toFixed(1)}`);
  }
  return {raw, packed, files};
}

// A fresh visit of the app (or the floor, with `uncovered` false: it has no cover) in a page of its own, the
// CPU slowed `cpu` times and the network as `network` says (none: as fast as this machine), from before the
// page asks for anything; resolves once the first screen is shown and uncovered.
async function visit(browser, url, {cpu = 1, network = null, query = '?seed=7', uncovered = true} = {}) {
  const context = await browser.newContext({viewport: {width: 360, height: 640}});
  await context.addInitScript(standIns);
  const page = await context.newPage();
  const protocol = await context.newCDPSession(page);
  if (cpu !== 1) await protocol.send('Emulation.setCPUThrottlingRate', {rate: cpu});
  if (network) {
    await protocol.send('Network.enable');
    await protocol.send('Network.emulateNetworkConditions', network);
  }
  await page.goto(url + query, {timeout: 60000});
  await firstScreenDrawn(protocol);
  if (uncovered) await whenUncovered(page);
  return {context, page};
}

// Waits for the first screen through the protocol alone: the browser driver's own helpers, which it sets up in
// the page when first used, would take the page's main thread while the app starts.
async function firstScreenDrawn(protocol) {
  const drawn = `new Promise((resolve) => {
    const seen = () => performance.getEntriesByName('numerale-first-screen-drawn').length > 0;
    if (seen()) resolve();
    else new PerformanceObserver((entries, observer) => {
      if (seen()) {
        observer.disconnect();
        resolve();
      }
    }).observe({type: 'mark'});
  })`;
  await protocol.send('Runtime.evaluate', {expression: drawn, awaitPromise: true});
}

const firstScreenTime = (page) => page.evaluate(() => performance.getEntriesByName('numerale-first-screen-drawn')[0].startTime);

// The main-thread tasks of the page while `during` runs, from a trace of the browser: each task's start and
// length in milliseconds, and when the page's script (`script`, the app's bundle unless named) began to run
// (its evaluation), if it did.
async function mainThreadTasks(browser, page, during, script = 'app.js') {
  await browser.startTracing(page, {categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline']});
  await during();
  const {traceEvents} = JSON.parse((await browser.stopTracing()).toString());
  const thread = (event) => `${event.pid}:${event.tid}`;
  const ofScript = (event) => (event.args?.data?.url ?? '').endsWith(`/${script}`);
  const pageThreads = new Set(traceEvents.filter((event) => event.name === 'FunctionCall' && ofScript(event)).map(thread));
  const tasks = traceEvents.filter((event) => event.name === 'RunTask' && event.ph === 'X' && pageThreads.has(thread(event)))
    .map((event) => ({start: event.ts / 1000, length: event.dur / 1000}));
  const evaluation = traceEvents.find((event) => event.name === 'EvaluateScript' && ofScript(event));
  return {tasks, scriptBegan: evaluation ? evaluation.ts / 1000 : null};
}
const longest = (tasks) => Math.max(...tasks.map((task) => task.length));

// The longest main-thread task of the app's start, from the task that runs the page's script until two
// seconds after the first screen (what is put off until after it included); and, apart, the browser's own
// work before it: committing the navigation, making the document and its script context, which a page with
// no script at all takes about as long for.
async function longestStartTask(browser, url, cpu, script = 'app.js') {
  const context = await browser.newContext({viewport: {width: 360, height: 640}});
  await context.addInitScript(standIns);
  const page = await context.newPage();
  const protocol = await context.newCDPSession(page);
  await protocol.send('Emulation.setCPUThrottlingRate', {rate: cpu});
  const {tasks, scriptBegan} = await mainThreadTasks(browser, page, async () => {
    await page.goto(url);
    await firstScreenDrawn(protocol);
    await page.waitForTimeout(2000);
  }, script);
  await context.close();
  const beforeScript = (task) => task.start + task.length < scriptBegan;
  return {app: longest(tasks.filter((task) => !beforeScript(task))), browser: longest(tasks.filter(beforeScript))};
}

// For each screen change of the round, the longest main-thread task from the tap until the new screen is
// uncovered.
async function screenChangeTasks(browser, url, cpu) {
  const {context, page} = await visit(browser, url, {cpu});
  const longestOfEach = [];
  for (const control of SCREEN_CHANGES) {
    const target = page.locator(`[data-name="${control}"]:not(.hidden)`).first();
    await whenUncovered(page);
    await target.waitFor({state: 'visible'});
    const {tasks} = await mainThreadTasks(browser, page, async () => {
      await tap(page, target);
      await page.waitForTimeout(400);  // the cover, then the load
      await whenUncovered(page);
    });
    longestOfEach.push(longest(tasks));
  }
  await context.close();
  return longestOfEach;
}

// The script time of the frames while `during` runs, as the page counts it.
async function frameScript(page, during) {
  await page.evaluate(() => globalThis.numeraleFrameTimes.splice(0));
  await during();
  return page.evaluate(() => globalThis.numeraleFrameTimes.slice());
}

// The page's clock counts in steps of 0.1 ms: a frame's cost is the mean over many, each begun at a point of
// the clock's step that is as good as random.
async function idleFrameScript(browser, url, toSetUp) {
  const {context, page} = await visit(browser, url);
  if (toSetUp) {
    await tap(page, page.locator('[data-name="Intelege"]'));
    await page.waitForTimeout(1000);
    await whenUncovered(page);
  }
  await page.waitForTimeout(500);  // what the screen does as it appears
  const times = await frameScript(page, () => page.waitForTimeout(4000));
  await context.close();
  return mean(times);
}

// The frames' script time while the set-up screen animates: categories switched on and off, their rows growing.
// The categories come a page at a time: each tap goes to the next of those the page shows at that moment.
async function animatedFrameScript(browser, url) {
  const {context, page} = await visit(browser, url);
  await tap(page, page.locator('[data-name="Intelege"]'));
  await page.waitForTimeout(1000);
  await whenUncovered(page);
  const rows = ['Romane', 'Ordinale', 'Ore', 'Date', 'Bani', 'Fractii'];
  const shownRows = () => page.evaluate((names) => names.filter((name) =>
    document.querySelector(`[data-name="${name}"]:not(.hidden)`)?.checkVisibility()), rows);
  const times = await frameScript(page, async () => {
    const until = Date.now() + 4000;
    for (let i = 0; Date.now() < until; ++i) {
      const shown = await shownRows();
      await tap(page, page.locator(`[data-name="${shown[i % shown.length]}"]:not(.hidden)`));
      await page.waitForTimeout(120);
    }
  });
  await context.close();
  return times;
}

// From the pointer's release to the frame that shows the switched category: frames counted by the page.
async function tapLatency(browser, url, cpu) {
  const {context, page} = await visit(browser, url, {cpu});
  await tap(page, page.locator('[data-name="Intelege"]'));
  await page.waitForTimeout(1000);
  await whenUncovered(page);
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
    answers.push(await page.evaluate(() => globalThis.__answered));
    await page.waitForTimeout(500);
  }
  await context.close();
  return answers;
}

// A stand-in for the network between the browser and the server that counts the bytes the server sends.
function countingProxy(serverUrl) {
  const {hostname, port} = new URL(serverUrl);
  let sent = 0;
  const sockets = new Set();
  const proxy = net.createServer((client) => {
    const upstream = net.connect(Number(port), hostname);
    for (const socket of [client, upstream]) {
      sockets.add(socket);
      socket.on('close', () => sockets.delete(socket));
      socket.on('error', () => {
        client.destroy();
        upstream.destroy();
      });
    }
    upstream.on('data', (chunk) => {
      sent += chunk.length;
    });
    client.pipe(upstream);
    upstream.pipe(client);
  });
  return new Promise((resolve) => {
    proxy.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${proxy.address().port}/`,
      sent: () => sent,
      reset: () => {
        sent = 0;
      },
      stop: () => {
        for (const socket of sockets) socket.destroy();
        proxy.close();
      },
    }));
  });
}

// A first visit on the slow network: the time to the first screen, and every byte the server sent until the
// service worker keeps the app (its own downloads included).
async function slowFirstVisit(browser, proxy) {
  proxy.reset();
  const {context, page} = await visit(browser, proxy.url, {network: SLOW_NETWORK});
  const firstScreen = await firstScreenTime(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(1000);
  await context.close();
  return {firstScreen, bytes: proxy.sent()};
}

// The time from navigation to the first screen of a fresh visit.
async function firstScreenOf(browser, url, options) {
  const {context, page} = await visit(browser, url, options);
  const time = await firstScreenTime(page);
  await context.close();
  return time;
}

const server = await serveApp({root: appFolder});
const floor = floorBuilt() ? await serveApp({root: floorFolder}) : null;
const proxy = await countingProxy(server.url);
const browser = await launchBrowser();
try {
  const {raw, packed, files} = sizes();
  console.log(`files (KB gzip): ${files.join(', ')}`);
  report('all files of the app, gzip-compressed', `${(packed / 1024).toFixed(1)} KB (${(raw / 1024).toFixed(1)} KB raw)`,
    '200 KB', packed <= 200 * 1024);

  const first = await repeated(7, async (run) => {
    const {context, page} = await visit(browser, server.url, {query: `?seed=${run}`});
    const time = await firstScreenTime(page);
    await context.close();
    return time;
  });
  report('first screen drawn after navigation', `median ${ms(median(first))}, slowest ${ms(Math.max(...first))} of ${first.length}`,
    '300 ms', median(first) <= 300);

  const idle = await repeated(RUNS, () => idleFrameScript(browser, server.url, true));
  report('script time of a frame in which nothing changes (the set-up screen at rest)',
    `${ms(median(idle), 3)} (mean of each run's frames, median of ${RUNS} runs)`, '0.05 ms', median(idle) <= 0.05);
  const sun = await repeated(RUNS, () => idleFrameScript(browser, server.url, false));
  report('script time of a frame whose only motion is the first screen\'s sun',
    `${ms(median(sun), 3)} (mean of each run's frames, median of ${RUNS} runs)`, '0.3 ms', median(sun) <= 0.3);
  const frames = await animatedFrameScript(browser, server.url);
  report('script time of a frame on the set-up screen while it animates',
    `median ${ms(median(frames), 3)}, 95th percentile ${ms(percentile(frames, 0.95), 3)} over ${frames.length} frames`,
    '2 ms median', median(frames) <= 2);
  const taps = await tapLatency(browser, server.url, 1);
  const slowestTap = Math.max(...taps.map((answer) => answer.frames));
  report('a tap answered on screen', `in the first frame after it (counter +${slowestTap}), at most ${ms(Math.max(...taps.map((a) => a.ms)), 1)}, of ${taps.length} taps`,
    '1 frame', slowestTap <= 1);

  const changesAt1 = await repeated(RUNS, () => screenChangeTasks(browser, server.url, 1));
  const change1 = SCREEN_CHANGES.map((control, i) => median(changesAt1.map((run) => run[i])));
  report('longest main-thread task of a screen change at 1×',
    `${ms(Math.max(...change1), 1)} (each change, median of ${RUNS}: ${change1.map((t) => t.toFixed(1)).join(', ')})`,
    '8 ms', Math.max(...change1) <= 8);

  // The app and the floor in turn, run after run, so that both meet the machine as it is.
  const slowFirsts = await repeated(7, async (run) => ({
    app: await firstScreenOf(browser, server.url, {cpu: SLOW_CPU, query: `?seed=${run}`}),
    floor: floor ? await firstScreenOf(browser, floor.url, {cpu: SLOW_CPU, uncovered: false}) : null,
  }));
  const slowFirst = slowFirsts.map((run) => run.app);
  report(`first screen drawn after navigation, CPU ${SLOW_CPU}× slower`,
    `median ${ms(median(slowFirst))}, slowest ${ms(Math.max(...slowFirst))} of ${slowFirst.length}`, '250 ms',
    median(slowFirst) <= 250);
  if (floor) {
    const floorFirst = slowFirsts.map((run) => run.floor);
    besideFloor(`first screen drawn after navigation, CPU ${SLOW_CPU}× slower (median of ${slowFirst.length}; ` +
      `the floor's ${floorFirst.map((t) => t.toFixed(0)).join(', ')} ms)`, median(slowFirst), median(floorFirst), ms, 1.3);
  }
  const starts = await repeated(RUNS, async () => ({
    ...await longestStartTask(browser, server.url, SLOW_CPU),
    floor: floor ? (await longestStartTask(browser, floor.url, SLOW_CPU, 'floor.js')).app : null,
  }));
  const startTasks = starts.map((start) => start.app);
  report(`longest main-thread task while the app starts, CPU ${SLOW_CPU}× slower`,
    `${ms(median(startTasks), 1)} (median of ${RUNS}: ${startTasks.map((t) => t.toFixed(1)).join(', ')}; before ` +
    `the page's script, the browser's own navigation: ${starts.map((start) => ms(start.browser, 1)).join(', ')})`,
    '50 ms', median(startTasks) <= 50);
  if (floor) {
    const floorTasks = starts.map((start) => start.floor);
    const times = median(startTasks) / median(floorTasks);
    console.log(`        beside the floor: app ${ms(median(startTasks), 1)}, floor ${ms(median(floorTasks), 1)} ` +
      `(median of ${RUNS}: ${floorTasks.map((t) => t.toFixed(1)).join(', ')}): ${times.toFixed(2)} ×`);
  }
  const changesAt4 = await repeated(RUNS, () => screenChangeTasks(browser, server.url, SLOW_CPU));
  const change4 = SCREEN_CHANGES.map((control, i) => median(changesAt4.map((run) => run[i])));
  report(`longest main-thread task of a screen change, CPU ${SLOW_CPU}× slower`,
    `${ms(Math.max(...change4), 1)} (each change, median of ${RUNS}: ${change4.map((t) => t.toFixed(1)).join(', ')})`,
    '50 ms', Math.max(...change4) <= 50);
  const slowTaps = await tapLatency(browser, server.url, SLOW_CPU);
  const slowestSlowTap = Math.max(...slowTaps.map((answer) => answer.frames));
  report(`a tap answered on screen, CPU ${SLOW_CPU}× slower`,
    `in frame +${slowestSlowTap} after it, at most ${ms(Math.max(...slowTaps.map((a) => a.ms)), 1)}, of ${slowTaps.length} taps`,
    '1 frame', slowestSlowTap <= 1);

  const visits = await repeated(RUNS, () => slowFirstVisit(browser, proxy));
  const firstSlow = median(visits.map((one) => one.firstScreen));
  report('first screen of a first visit at 400 kbit/s and 400 ms round trips',
    `median ${ms(firstSlow)} of ${visits.map((one) => ms(one.firstScreen)).join(', ')}`, '4.5 s', firstSlow <= 4500);
  const bytes = median(visits.map((one) => one.bytes));
  report('bytes sent for a first visit, the service worker\'s included',
    `${(bytes / 1024).toFixed(1)} KB, ${(bytes / packed).toFixed(2)} × the app compressed (${(packed / 1024).toFixed(1)} KB)`,
    `${(1.1 * packed / 1024).toFixed(1)} KB`, bytes <= 1.1 * packed);
} finally {
  await browser.close();
  proxy.stop();
  server.stop();
  floor?.stop();
}
