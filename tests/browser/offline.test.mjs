// The app as an installed web app: after one visit it starts with the server gone, and a new version replaces
// the old one's cache.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {cacheNames, copyOfApp, launchBrowser, newVersion, openApp, serveApp} from './support.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

async function whenKeptOffline(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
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

  const names = await newVersion(page, folder);
  assert.equal(names.length, 1, `caches: ${names}`);
  assert.notEqual(names[0], first);
  await page.reload();
  await page.waitForSelector('#loading', {state: 'detached'});
  assert.match(await page.evaluate(() => fetch('app.css').then((response) => response.text())), /a new version/);
  server.stop();
  assert.deepEqual(errors, []);
});
