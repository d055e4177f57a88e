// The browser's Back button as the app's own way back: it closes the panel shown, leaves a level for its
// summary and the summary for the set-up, goes to the screen before, and leaves the app only from the first
// screen with nothing open on it.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {go, named, openApp, useApp, whenUncovered} from './support.mjs';

const app = useApp();

async function screenTitle(page) {
  await whenUncovered(page);
  await page.waitForTimeout(300);
  const bar = named(page, 'ScreenTitle');
  return (await bar.count()) > 0 ? (await bar.textContent()).trim() : (await named(page, 'AppTitle').textContent()).trim();
}
async function pressBrowserBack(page) {
  await page.goBack();
  await page.waitForTimeout(900);  // the app's cover and load
}

const shown = async (page, name) => (await named(page, name).count()) > 0;

test('the browser\'s Back closes a panel first, goes from a level to its summary, then screen by screen', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {cameFrom: 'about:blank'});
  await go(page, 'Intelege');
  await go(page, 'Start', 1500);
  assert.equal(await screenTitle(page), 'Alege răspunsul');
  await pressBrowserBack(page);
  assert.equal(await shown(page, 'SummaryTitle'), true, 'the level is over: its summary');
  for (const [opening, panel] of [['OpenMistakes', 'MistakesTitle'], ['OpenChart', 'ChartTitle']]) {
    await go(page, opening, 500);
    await pressBrowserBack(page);
    assert.equal(await shown(page, panel), false, `${panel} closed`);
    assert.equal(await shown(page, 'SummaryTitle'), true, 'the summary stays');
  }
  await pressBrowserBack(page);
  assert.equal(await screenTitle(page), 'Pregătește nivelul');
  await pressBrowserBack(page);
  assert.equal(await screenTitle(page), 'Numerale');
  await go(page, 'Settings', 600);
  await pressBrowserBack(page);
  assert.equal(await shown(page, 'SettingsTitle'), false, 'the settings closed');
  assert.equal(await screenTitle(page), 'Numerale', 'still in the app');
  await page.goBack();
  assert.equal(page.url(), 'about:blank');
  assert.deepEqual(errors, []);
});

test('after the app\'s own back arrow to the first screen, the browser\'s Back leaves the app', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {cameFrom: 'about:blank'});
  await go(page, 'Scrie');
  await go(page, 'Back');
  assert.equal(await screenTitle(page), 'Numerale');
  await page.goBack();
  assert.equal(page.url(), 'about:blank');
  assert.deepEqual(errors, []);
});
