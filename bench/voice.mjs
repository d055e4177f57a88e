// The app's own voice, measured in Debian's Chromium on a browser with no voice of its own, each figure beside
// its goal (each the median of a few runs, since the machine is shared):
//   Its file as sent (the compressed copy the browser takes) at most 200 KB.
//   On a slow network (400 kbit/s, 400 ms round trips) and a CPU slowed 4×: from the first request to speak to
//     its first clip started, that is the file fetched and decoded (no goal: the learner waits for it once).
//   Once the file is decoded: from the request to speak to the first clip started at most 50 ms, on this
//     machine and with the CPU slowed 4×, the audio's own latency (what the context says it adds) included.
// Run it after a web build: node bench/voice.mjs [APP_FOLDER], or scripts/bench-web.
import path from 'node:path';

import {appFolder as builtApp, launchBrowser, serveApp, standIns, whenUncovered} from '../tests/browser/support.mjs';
import {median, report} from './support.mjs';

const appFolder = process.argv[2] ? path.resolve(process.argv[2]) : builtApp;
const RUNS = 5;
const SLOW_CPU = 4;
const SLOW_NETWORK = {offline: false, latency: 400, downloadThroughput: 400000 / 8, uploadThroughput: 400000 / 8};
const TEXT = {text: 'o mie nouă sute optzeci și patru', words: ['o', 'mie', 'nouă', 'sute', 'optzeci', 'și', 'patru']};

const ms = (value) => `${value.toFixed(1)} ms`;

// Times when the page starts a clip of its audio, on the page's clock, in `__clipsStarted`.
function timeClips() {
  globalThis.__clipsStarted = [];
  const {start} = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function timed(...args) {
    globalThis.__clipsStarted.push({at: performance.now(), late: (args[0] ?? 0) - this.context.currentTime});
    return start.apply(this, args);
  };
}

// A fresh page of the app with no voice, on a fresh cache, the CPU and the network as given.
async function page(browser, url, {cpu = 1, network = null} = {}) {
  // Without the service worker, whose own requests the slowed network would not slow.
  const context = await browser.newContext({viewport: {width: 360, height: 640}, serviceWorkers: 'block'});
  await context.addInitScript(standIns, {voices: []});
  await context.addInitScript(timeClips);
  const opened = await context.newPage();
  const protocol = await context.newCDPSession(opened);
  await opened.goto(url);
  await opened.waitForSelector('#loading', {state: 'detached'});
  await whenUncovered(opened);
  if (cpu !== 1) await protocol.send('Emulation.setCPUThrottlingRate', {rate: cpu});
  if (network) {
    await protocol.send('Network.enable');
    await protocol.send('Network.emulateNetworkConditions', network);
  }
  return {context, page: opened};
}

// Asks the page's host to say TEXT and resolves to the milliseconds until its first clip was started (`script`,
// until the page started it; `started`, with the latency that the audio adds), and, the first time, what the
// file took to come and how many bytes came.
function speak(opened) {
  return opened.evaluate(async ({text, words}) => {
    const before = globalThis.__clipsStarted.length;
    const asked = performance.now();
    globalThis.numeraleHost.speech.speak(text, words);
    while (globalThis.__clipsStarted.length === before) {
      await new Promise((resolve) => {
        setTimeout(resolve, 1);
      });
    }
    const {at, late} = globalThis.__clipsStarted[before];
    const audio = globalThis.NumeraleAudio.context();
    const latency = 1000 * (Math.max(0, late) + (audio.baseLatency ?? 0) + (audio.outputLatency ?? 0));
    const file = performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('/voice.bin'));
    return {script: at - asked, started: at - asked + latency, fetched: file ? file.responseEnd - asked : null,
      bytes: file?.transferSize};
  }, TEXT);
}

const server = await serveApp({root: appFolder});
const browser = await launchBrowser();
try {
  const firsts = [];
  for (let run = 0; run < RUNS; ++run) {
    const {context, page: slow} = await page(browser, server.url, {cpu: SLOW_CPU, network: SLOW_NETWORK});
    firsts.push(await speak(slow));
    await context.close();
  }
  const sent = median(firsts.map((first) => first.bytes));
  report('the voice\'s file as sent', `${(sent / 1024).toFixed(1)} KB`, '200 KB', sent <= 200 * 1024);
  const fetched = median(firsts.map((first) => first.fetched));
  const started = median(firsts.map((first) => first.started));
  console.log(`info    the first words said, on the slow network with the CPU ${SLOW_CPU}× slower: the file fetched ` +
    `in ${ms(fetched)}, decoded and the first clip started ${ms(started - fetched)} later, ${ms(started)} in all ` +
    `(medians of ${RUNS})`);

  for (const cpu of [1, SLOW_CPU]) {
    const {context, page: opened} = await page(browser, server.url, {cpu});
    await speak(opened);  // the file fetched and decoded
    const said = [];
    for (let run = 0; run < 4 * RUNS; ++run) said.push(await speak(opened));
    await context.close();
    const times = said.map((one) => one.started);
    report(`from a request to speak to its first clip started, the file decoded${cpu === 1 ? '' : `, CPU ${cpu}× slower`}`,
      `median ${ms(median(times))}, slowest ${ms(Math.max(...times))} of ${times.length}, of which the page's script ` +
      `${ms(median(said.map((one) => one.script)))} and the rest the audio's latency`, '50 ms', Math.max(...times) <= 50);
  }
} finally {
  await browser.close();
  server.stop();
}
