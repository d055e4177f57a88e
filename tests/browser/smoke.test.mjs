import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launchBrowser, openApp, screenshot, serveApp, tap} from './support.mjs';

let server;
let browser;
before(async () => {
  server = await serveApp();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

test('the first screen draws its button with its text as text', async () => {
  const {page, errors} = await openApp(browser, server.url);
  const play = page.locator('button[data-name="Play"]');
  await play.waitFor();
  assert.equal(await play.textContent(), 'Înțelege <b>');
  await tap(page, play);
  await page.waitForTimeout(100);
  await screenshot(page, 'smoke');
  assert.deepEqual(errors, []);
});
