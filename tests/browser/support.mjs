// What the browser tests share: the app served from its build folder on a free port, Debian's Chromium driven
// by playwright-core (never a downloaded browser), stand-ins for speech synthesis and recognition injected
// into the page before the app loads, a record of every page and console error, and the accessibility
// engine's findings.
import {AxeBuilder} from '@axe-core/playwright';
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import http from 'node:http';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {after, before} from 'node:test';
import {chromium} from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repository = path.resolve(here, '../..');
export const appFolder = path.join(repository, 'build/web/app');
export const screenshots = path.join(repository, 'build/screenshots');

export const PHONE = {width: 360, height: 640};
export const DESKTOP = {width: 1280, height: 800};

// The interface's catalogs, as the build compiles them in: "key = text" lines (src/platform/text/Catalog.h).
function readCatalog(code) {
  const texts = new Map();
  const file = new URL(`../../src/platform/text/catalogs/${code}.txt`, import.meta.url);
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    const separator = line.indexOf(' = ');
    if (line.trim() === '' || line.trim().startsWith('#') || separator < 0) continue;
    texts.set(line.slice(0, separator).trim(), line.slice(separator + 3).trim().replaceAll('\\n', '\n'));
  }
  return texts;
}

// The interface's languages, each as a learner's browser that reads it says it, with its texts: `text(key,
// ...values)` fills a text's "{0}", "{1}"...
export const LANGUAGES = Object.fromEntries([['ro', 'ro-RO'], ['en', 'en-GB']].map(([code, locale]) => {
  const texts = readCatalog(code);
  const text = (key, ...values) => (texts.get(key) ?? key).replace(/\{(\d)\}/g, (_, index) => String(values[index]));
  return [code, {code, locale, texts, text}];
}));

// The texts of the page that a learner reads or a screen reader says (its captions, its controls' names, the
// page's own), outside what stays Romanian whatever the interface speaks (lang="ro": the items, the answers,
// a Romanian voice's name).
function pageTexts() {
  const shown = (element) => element.checkVisibility({checkOpacity: true, checkVisibilityCSS: true}) &&
    !element.closest('[aria-hidden="true"], [lang|="ro"]');
  const texts = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.textContent.trim() && node.parentElement && shown(node.parentElement)) texts.push(node.textContent.trim());
  }
  for (const element of document.querySelectorAll('[aria-label], [aria-valuetext]')) {
    if (!shown(element)) continue;
    for (const name of ['aria-label', 'aria-valuetext']) {
      if (element.getAttribute(name)) texts.push(element.getAttribute(name));
    }
  }
  return texts;
}

// The Romanian texts of an interface in another language: any of its texts with a letter only Romanian
// writes, or that is a text of the Romanian catalog which the other language writes otherwise.
export async function romanianCaptions(page, language) {
  if (language === 'ro') return [];
  const other = LANGUAGES[language].texts;
  // Texts of words: a mark (the keypad's ",") says nothing in any language.
  const romanianOnly = new Set([...LANGUAGES.ro.texts].filter(([key, text]) => other.get(key) !== text && /\p{L}/u.test(text))
    .map(([, text]) => text));
  return (await page.evaluate(pageTexts)).filter((text) => /[ăâîșțĂÂÎȘȚ]/.test(text) || romanianOnly.has(text));
}

// The words of the whole numbers at Easy, 0 to 19, as the recogniser hears them.
export const WORDS = ['zero', 'unu', 'doi', 'trei', 'patru', 'cinci', 'șase', 'șapte', 'opt', 'nouă', 'zece',
  'unsprezece', 'doisprezece', 'treisprezece', 'paisprezece', 'cincisprezece', 'șaisprezece', 'șaptesprezece',
  'optsprezece', 'nouăsprezece'];

// Starts the app's server on a free port, with its own timeout unless `timeoutSeconds` is given, on its own
// host unless `host` is, and with as many open files as the shell's limit gives unless `openFiles` is; resolves
// to {url, printed, pid, stop}, `url` the first address it printed and `printed` what it printed first.
export function serveApp({root = appFolder, timeoutSeconds = null, openFiles = null, host = null} = {}) {
  const timeout = timeoutSeconds === null ? [] : ['--timeout', String(timeoutSeconds)];
  const listening = host === null ? [] : ['--host', host];
  const command = [process.execPath, path.join(repository, 'web/serve.mjs'), '--root', root, '--port', '0',
    ...timeout, ...listening];
  const limited = openFiles === null ? command : ['sh', '-c', `ulimit -n ${openFiles} && exec "$@"`, 'sh', ...command];
  return new Promise((resolve, reject) => {
    const server = spawn(limited[0], limited.slice(1), {stdio: ['ignore', 'pipe', 'inherit']});
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (line) => {
      const address = /http:\/\/[\d.]+:\d+\//.exec(line);
      if (address) resolve({url: address[0], printed: line, pid: server.pid, stop: () => server.kill()});
    });
    server.on('exit', (code) => reject(new Error(`the server stopped with ${code}`)));
  });
}

// A request to the server at `url` with the path exactly as written (no client normalises ".."), on a
// connection of its own that closes after it; resolves to {status, headers, body} with the body's bytes.
export function requestPath(url, rawPath, {method = 'GET', headers = {}} = {}) {
  const {hostname, port} = new URL(url);
  return new Promise((resolve, reject) => {
    const request = http.request({hostname, port, path: rawPath, method, agent: false,
      headers: {Connection: 'close', ...headers}}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
        body: Buffer.concat(chunks)}));
    });
    request.on('error', reject);
    request.end();
  });
}

// A copy of the built app that a test may change; it goes when the tests of the file have run.
const copies = [];
process.on('exit', () => {
  for (const copy of copies) rmSync(copy, {recursive: true, force: true});
});
export function copyOfApp() {
  const copy = mkdtempSync(path.join(tmpdir(), 'numerale-app-'));
  copies.push(copy);
  const folder = path.join(copy, 'app');
  cpSync(appFolder, folder, {recursive: true});
  return folder;
}

export async function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

// A new version of the app in `folder` (a copy), which the service worker of `page` installs: resolves to the
// names of the caches once the new version's has taken the place of the old (within ten seconds).
export async function newVersion(page, folder) {
  const [old] = await cacheNames(page);
  appendFileSync(path.join(folder, 'app.css'), '\n/* a new version */\n');
  execFileSync(process.execPath, [path.join(repository, 'web/build-sw.mjs'), folder]);
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  let names = await cacheNames(page);
  for (let waited = 0; waited < 100 && (names.length !== 1 || names[0] === old); ++waited) {
    await page.waitForTimeout(100);
    names = await cacheNames(page);
  }
  return names;
}

// The rows of the category table, as the command lists them, in the set-up's order: each one's key, the name
// a learner reads, whether the set-up offers a difficulty for it, whether the writing activity asks it, and
// what the activities' title adds to its items' words.
export function categories() {
  const listed = execFileSync(process.execPath, [path.join(repository, 'build/web/numerale.js'), 'categories']);
  return listed.toString().trim().split('\n').map((line) => {
    const [key, shown, , difficulty, writable, titleSuffix] = line.split('\t');
    return {key, shown, difficulty: difficulty !== '-', writable: writable !== '-',
      titleSuffix: titleSuffix === '-' ? '' : titleSuffix};
  });
}

export function chromiumPath() {
  return process.env.CHROMIUM || '/usr/bin/chromium';
}

export async function launchBrowser() {
  const flags = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-gpu', '--autoplay-policy=no-user-gesture-required'];
  return chromium.launch({executablePath: chromiumPath(), args: flags});
}

// Replaces speech synthesis with a recorder of utterances (headless Chromium has no voices) and speech
// recognition with a stand-in that the test makes hear texts. Both behave as the real ones do in time: the
// voices (`voices`, by default one Romanian voice) load once the page first asks for them or listens for them,
// and are announced at once, while the page's scripts are still loading; a stopped listening may still give
// its final result, and ends after it.
export function standIns({voices: announced = null} = {}) {
  globalThis.__spoken = [];
  class Utterance {
    constructor(text) {
      this.text = text;
      this.lang = '';
      this.rate = 1;
      this.voice = null;
    }
  }
  const synthesis = new EventTarget();
  let voices = null;  // not loaded yet
  function loadVoices() {
    if (voices) return;
    voices = [];
    queueMicrotask(() => {
      voices = announced ?? [{name: 'Română', lang: 'ro-RO', voiceURI: 'ro-voice', localService: true, default: true}];
      synthesis.dispatchEvent(new Event('voiceschanged'));
      if (synthesis.onvoiceschanged) synthesis.onvoiceschanged(new Event('voiceschanged'));
    });
  }
  const listen = synthesis.addEventListener.bind(synthesis);
  let announcedTo = null;
  Object.assign(synthesis, {
    speaking: false,
    pending: false,
    speak(utterance) {
      globalThis.__spoken.push({text: utterance.text, lang: utterance.lang});
    },
    cancel() {},
    getVoices() {
      loadVoices();
      return voices;
    },
    addEventListener(type, listener, options) {
      loadVoices();
      listen(type, listener, options);
    },
  });
  Object.defineProperty(synthesis, 'onvoiceschanged', {
    get: () => announcedTo,
    set: (listener) => {
      loadVoices();
      announcedTo = listener;
    },
  });
  Object.defineProperty(globalThis, 'speechSynthesis', {value: synthesis, configurable: true});
  Object.defineProperty(globalThis, 'SpeechSynthesisUtterance', {value: Utterance, configurable: true});

  globalThis.__recognisers = [];
  // A result of one segment: `alternatives` are its transcripts, best first.
  const resultOf = (alternatives, isFinal) => {
    const segment = alternatives.map((transcript) => ({transcript, confidence: 0.9}));
    segment.isFinal = isFinal;
    return {resultIndex: 0, results: [segment]};
  };
  class Recogniser {
    constructor() {
      this.lang = '';
      this.interimResults = false;
      this.maxAlternatives = 1;
      this.continuous = false;
      this.listening = false;
      this.ended = false;
      // What it gives after a stop, as a real recogniser gives its final result: {alternatives, delay}.
      this.finalAfterStop = null;
      globalThis.__recognisers.push(this);
    }
    start() {
      if (this.listening || this.ended) throw new DOMException('already started', 'InvalidStateError');
      this.listening = true;
      if (this.onstart) this.onstart();
    }
    // Makes it hear `alternatives`, as a partial result or a final one.
    hear(alternatives, isFinal = true) {
      if (this.onresult) this.onresult(resultOf(alternatives, isFinal));
    }
    // A failure ends a listening.
    fail(error) {
      if (this.ended) return;
      this.listening = false;
      if (this.onerror) this.onerror({error});
      this.end();
    }
    stop() {
      if (!this.listening) return;
      this.listening = false;
      const final = this.finalAfterStop;
      setTimeout(() => {
        if (this.ended) return;
        if (final) this.hear(final.alternatives);
        this.end();
      }, final ? final.delay : 0);
    }
    abort() {
      this.fail('aborted');
    }
    end() {
      if (this.ended) return;
      this.ended = true;
      if (this.onend) this.onend();
    }
  }
  Object.defineProperty(globalThis, 'SpeechRecognition', {value: Recogniser, configurable: true});
  Object.defineProperty(globalThis, 'webkitSpeechRecognition', {value: Recogniser, configurable: true});
}

// A page of a fresh context with the stand-ins, recording errors; `errors` must stay empty.
// With `recognition` false the page has no speech recognition at all, as some browsers have none; with
// `cameFrom` the page shows that address first, so that the app has a page before it in the tab's history;
// `voices` are the voices of its speech synthesis (by default one Romanian voice); with `tabOf` the page is
// another tab of that page's context, sharing its storage.
export async function openApp(browser, url, {viewport = PHONE, permissions = [], query = '?seed=7',
  recognition = true, cameFrom = null, voices = null, tabOf = null, language = 'ro'} = {}) {
  let context = tabOf?.context();
  if (!context) {
    // A browser that reads the interface's language (LANGUAGES), which the app then speaks.
    context = await browser.newContext({viewport, permissions, hasTouch: false, locale: LANGUAGES[language].locale});
    await context.addInitScript(standIns, {voices});
    await context.addInitScript(spyOnClips);
    if (!recognition) await withoutRecognition(context);
  }
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console error: ${message.text()}`);
  });
  if (cameFrom) await page.goto(cameFrom);
  await page.goto(url + query);
  await page.waitForSelector('#loading', {state: 'detached'});
  await whenUncovered(page);
  return {context, page, errors};
}

// Records every clip of the page's audio as it is started and stopped, in `__clips`: when it starts (on the
// audio's clock), from where in its buffer, for how long of it, at what rate, and when it was first stopped.
export function spyOnClips() {
  globalThis.__clips = [];
  const {start, stop} = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function recorded(when = 0, offset = 0, duration = undefined) {
    this.__record = {when, offset, duration, rate: this.playbackRate.value, stoppedAt: null};
    globalThis.__clips.push(this.__record);
    return duration === undefined ? start.call(this, when, offset) : start.call(this, when, offset, duration);
  };
  AudioBufferSourceNode.prototype.stop = function recorded(...args) {
    if (this.__record && this.__record.stoppedAt === null) this.__record.stoppedAt = this.context.currentTime;
    return stop.apply(this, args);
  };
}

// The pages of `context` loaded from now on have no speech recognition, as some browsers have none.
export async function withoutRecognition(context) {
  await context.addInitScript(() => {
    delete globalThis.SpeechRecognition;
    delete globalThis.webkitSpeechRecognition;
  });
}

export async function screenshot(page, name) {
  mkdirSync(screenshots, {recursive: true});
  await page.screenshot({path: path.join(screenshots, `${name}.png`)});
}

// Until the screen's fade panel has uncovered it: while it covers the screen it takes every touch, and it
// goes on taking them for the tenth of a second it shrinks in once it has faded out of sight.
const SHRINK_MILLISECONDS = 150;
export async function whenUncovered(page) {
  await page.waitForFunction(() => Array.from(document.querySelectorAll('[data-name="FadePanel"]'))
    .every((panel) => panel.classList.contains('hidden')));
  await page.waitForTimeout(SHRINK_MILLISECONDS);
}

// A tap where the learner sees the element: at the centre of its box, through the page's pointer, so that
// the app's own hit testing decides what it reaches.
export async function tap(page, locator) {
  await whenUncovered(page);
  await locator.waitFor({state: 'visible'});
  const box = await locator.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

// The app served and a browser launched for the tests of a file, both stopped after them: `app.url` and
// `app.browser` are there once the tests run.
export function useApp() {
  const app = {};
  before(async () => {
    const server = await serveApp();
    app.url = server.url;
    app.stop = server.stop;
    app.browser = await launchBrowser();
  });
  after(async () => {
    await app.browser?.close();
    app.stop?.();
  });
  return app;
}

// The shown element of the object named `name`.
export function named(page, name) {
  return page.locator(`[data-name="${name}"]:not(.hidden)`).first();
}

// The point of the slider `slider` (a locator) drawn at `fraction` of its track, from its minimum.
export async function onTrack(slider, fraction) {
  const track = await slider.locator('.slider-track').boundingBox();
  return {x: track.x + track.width * fraction, y: track.y + track.height / 2};
}

// A tap on the object named `name`, then time for what it starts (a cover, a load, a tween) to settle.
export async function go(page, name, settle = 900) {
  await tap(page, named(page, name));
  await page.waitForTimeout(settle);
}

// Out of a level to its set-up screen: the way back shows the level's summary, whose own way goes on.
export async function leaveLevel(page) {
  await go(page, 'Back', 700);
  await goToScreen(page, 'Menu');
}

// The set-up's mode selector stepped to `label` ("Auzit", "Scris", "Amândouă"), from whatever the set-up
// remembered.
const MODES = ['Auzit', 'Scris', 'Amândouă'];
const MODE_KEYS = ['mode.heard', 'mode.read', 'mode.both'];  // their keys in the catalogs
export async function chooseMode(page, label) {
  // The mode shown, by its Romanian label whatever the language the page speaks.
  const {text} = LANGUAGES[await page.evaluate(() => document.documentElement.lang)];
  const labels = Object.fromEntries(MODES.map((mode, index) => [text(MODE_KEYS[index]), mode]));
  const shown = async () => labels[(await page.locator('[data-name="ModeLabel"]').textContent()).trim()];
  for (let steps = 0; steps < MODES.length && await shown() !== label; ++steps) {
    const arrow = MODES.indexOf(await shown()) < MODES.indexOf(label) ? 'Raise' : 'Lower';
    await tap(page, page.locator(`[data-name="Mode"] [data-name="${arrow}"]`));
    await page.waitForTimeout(300);
  }
  assert.equal(await shown(), label);
}

// The set-up's pages of categories turned to the one that shows the switch of `key`.
export async function showCategory(page, key) {
  const category = page.locator(`[data-name="${key}"]`);
  for (const way of ['PreviousPage', 'NextPage']) {
    while (!(await category.isVisible()) && await named(page, way).isVisible()) {
      await tap(page, named(page, way));
      await page.waitForTimeout(100);
    }
  }
  assert.ok(await category.isVisible(), `the set-up shows ${key}`);
}

// The speaking screen's speech button pressed and held at its centre, until the mouse is released.
export async function holdSpeechButton(page) {
  const box = await named(page, 'SpeechButton').boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(200);
}

// What the accessibility engine finds wrong with the page as it is now, by every rule it runs unless told
// otherwise (best practices included): one line per element that breaks a rule, naming `where`, the rule,
// the element and what the engine found. The app has no frames: the engine runs in its page alone, without
// the blank page that would gather the results of frames, in half the time.
export async function accessibilityViolations(page, where) {
  await whenUncovered(page);
  const {violations} = await new AxeBuilder({page}).setLegacyMode().analyze();
  return violations.flatMap(({id, help, nodes}) => nodes.map(({target, any, all, none}) => {
    const found = [...any, ...all, ...none].map(({message}) => message).join('; ');
    return `${where}: ${id} (${help}) at ${target.join(' ')}: ${found}`;
  }));
}

// A tap on the object named `name` that loads another screen, then until the fade panel that covered the
// change has uncovered the new one.
export async function goToScreen(page, name) {
  await tap(page, named(page, name));
  await page.waitForSelector('[data-name="FadePanel"]:not(.hidden)');
  await whenUncovered(page);
}

// Makes the latest stand-in recogniser hear `texts`, the alternatives of a final result (or of a partial one).
export async function hear(page, texts, final = true) {
  await page.evaluate(([alternatives, isFinal]) => globalThis.__recognisers.at(-1).hear(alternatives, isFinal),
    [texts, final]);
}

// The number of a title at Easy, which shows its words in capitals.
export const numberOf = (title) => WORDS.indexOf(title.toLocaleLowerCase('ro'));

// The title of the item asked, once it has grown in.
export async function titleText(page) {
  await page.waitForFunction(() => {
    const title = document.querySelector('[data-name="Title"]');
    return title && !title.classList.contains('hidden') && title.textContent.trim() !== '' &&
      getComputedStyle(title).transform !== 'none';
  });
  await page.waitForTimeout(400);  // the title's shrink and regrowth
  return (await named(page, 'Title').textContent()).trim();
}

export async function answerButtons(page) {
  return page.locator('[data-name="Answers"] > button:not(.hidden)').all();
}

// The lives slider (1 to 10) tapped where its track shows `lives`.
export async function chooseLives(page, lives) {
  const slider = page.locator('[data-name="LivesRow"] [data-name="Slider"]');
  const {x, y} = await onTrack(slider, (lives - 1) / 9);
  await page.mouse.click(x, y);
  await page.waitForTimeout(100);
  assert.equal(await slider.getAttribute('aria-valuenow'), String(lives));
}

// Picks the button of `number`, or the first other one that can still be picked; gives the label picked.
// After a right answer: "Corect!", then the next item whole.
export const NEXT_ITEM = 1000;
export async function pick(page, number, right) {
  for (const button of await answerButtons(page)) {
    const label = await button.textContent();
    if ((label === number) === right && !(await button.isDisabled())) {
      await tap(page, button);
      await page.waitForTimeout(NEXT_ITEM);
      return label;
    }
  }
  throw new Error(`no button to pick for ${number}`);
}

// The page's clock moved on by the days stored under "test.dayShift", read at each load of the page, so that
// a reload can be the next day ("never": a clock that gives no date at all).
export function shiftableClock() {
  const shift = globalThis.localStorage.getItem('test.dayShift');
  const moved = shift === 'never' ? NaN : Number(shift ?? 0) * 86400000;
  const RealDate = globalThis.Date;
  globalThis.Date = class extends RealDate {
    constructor(...given) {
      if (given.length === 0) super(RealDate.now() + moved);
      else super(...given);
    }
    static now() {
      return RealDate.now() + moved;
    }
  };
}
