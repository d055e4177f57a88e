// The app as an installed web app: after one visit it starts with the server gone, and a new version replaces
// the old one's cache.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {appendFileSync, cpSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {appFolder, launchBrowser, openApp, repository, serveApp} from './support.mjs';

let browser;
const copies = [];
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  for (const copy of copies) rmSync(copy, {recursive: true, force: true});
});

// A copy of the built app that a test may change; it goes when the tests end.
function copyOfApp() {
  const copy = mkdtempSync(path.join(tmpdir(), 'numerale-app-'));
  copies.push(copy);
  const folder = path.join(copy, 'app');
  cpSync(appFolder, folder, {recursive: true});
  return folder;
}

async function whenKeptOffline(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

async function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

test('the manifest names the app in Romanian, upright, with its icons', async () => {
  const server = await serveApp();
  const {page, errors} = await openApp(browser, server.url);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    return (await fetch(link.href)).json();
  });
  assert.equal(manifest.name, 'Numerale');
  assert.equal(manifest.lang, 'ro');
  assert.equal(manifest.orientation, 'portrait');
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'));
  server.stop();
  assert.deepEqual(errors, []);
});

test('after one visit the app starts with the server stopped', async () => {
  const server = await serveApp();
  const {context, page, errors} = await openApp(browser, server.url);
  await whenKeptOffline(page);
  server.stop();
  await page.waitForTimeout(300);

  const offline = await context.newPage();
  offline.on('pageerror', (error) => errors.push(error.message));
  await offline.goto(`${server.url}?seed=3`);
  await offline.waitForSelector('#loading', {state: 'detached'});
  await offline.locator('[data-name="Intelege"]').waitFor();
  assert.match(await offline.locator('[data-name="Intelege"]').textContent(), /Înțelege/);
  assert.deepEqual(errors, []);
});

test('a new version takes the place of the old one and leaves only its own cache', async () => {
  const folder = copyOfApp();
  const server = await serveApp({root: folder});
  const {page, errors} = await openApp(browser, server.url);
  await whenKeptOffline(page);
  const [first] = await cacheNames(page);

  appendFileSync(path.join(folder, 'app.css'), '\n/* a new version */\n');
  execFileSync(process.execPath, [path.join(repository, 'web/build-sw.mjs'), folder]);
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  let names = await cacheNames(page);
  for (let waited = 0; waited < 100 && (names.length !== 1 || names[0] === first); ++waited) {
    await page.waitForTimeout(100);
    names = await cacheNames(page);
  }
  assert.equal(names.length, 1, `caches: ${names}`);
  assert.notEqual(names[0], first);
  await page.reload();
  await page.waitForSelector('#loading', {state: 'detached'});
  assert.match(await page.evaluate(() => fetch('app.css').then((response) => response.text())), /a new version/);
  server.stop();
  assert.deepEqual(errors, []);
});
