// The app as an installed web app: after one visit it starts with the server gone, and a new version replaces
// the old one's cache.
import assert from 'node:assert/strict';
import {readdirSync, readFileSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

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

// The theme's colours reach the page only through the build: the page's own files name none.
test('the page, its manifest and its icons are in the theme\'s colours, and its files hold none of their own', async () => {
  const web = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../web');
  for (const name of readdirSync(web).filter((file) => /\.(css|html|webmanifest)$/.test(file))) {
    assert.doesNotMatch(readFileSync(path.join(web, name), 'utf8'), /#[0-9a-f]{3,8}\b|\b(rgb|hsl)a?\(/i, name);
  }
  const server = await serveApp();
  const {page, errors} = await openApp(browser, server.url);
  const drawn = await page.evaluate(async () => {
    const theme = getComputedStyle(document.documentElement);
    const manifest = await (await fetch(document.querySelector('link[rel="manifest"]').href)).json();
    // The colour of a pixel of an icon where the picture is all background, as '#rrggbb'.
    const pixel = async (name, x, y) => {
      const image = await createImageBitmap(await (await fetch(name)).blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return '#' + Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3),
        (channel) => channel.toString(16).padStart(2, '0')).join('');
    };
    return {
      primary: theme.getPropertyValue('--primary').trim(),
      background: theme.getPropertyValue('--background').trim(),
      pageBackground: getComputedStyle(document.body).backgroundColor,
      themeColor: document.querySelector('meta[name="theme-color"]').content,
      manifest: [manifest.theme_color, manifest.background_color],
      icons: [await pixel('icon-512.png', 256, 40), await pixel('icon-192.png', 96, 15),
        await pixel('icon-maskable-512.png', 5, 5)],
      svg: await (await fetch('icon.svg')).text(),
    };
  });
  assert.match(drawn.primary, /^#[0-9a-f]{6}$/);
  assert.equal(drawn.themeColor, drawn.primary);
  assert.deepEqual(drawn.manifest, [drawn.primary, drawn.background]);
  assert.deepEqual(drawn.icons, [drawn.primary, drawn.primary, drawn.primary]);
  assert.match(drawn.svg, new RegExp(`fill="${drawn.primary}"`));
  const channels = drawn.background.match(/[0-9a-f]{2}/g).map((hex) => parseInt(hex, 16));
  assert.equal(drawn.pageBackground, `rgb(${channels.join(', ')})`);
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
