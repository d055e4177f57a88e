// The sliders as a learner drags them, and the settings kept on the device: a volume saved survives a reload,
// a stored one that the app would refuse natively is refused on the web too.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {go, named, onTrack, openApp, screenshot, useApp} from './support.mjs';

const app = useApp();

// The answer-buttons slider (2 to 8) at each end, pressed on the outer half of its thumb and dragged to the
// middle of its track: the whole thumb takes the press, where the thumb is drawn is where its value is.
test('a slider\'s whole thumb takes the press, at its maximum and at its minimum', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  await go(page, 'Intelege', 900);
  const slider = page.locator('[data-name="AnswerButtonsRow"] [data-name="Slider"]');
  const thumb = slider.locator('.slider-thumb');
  for (const [end, value, outward] of [[1, '8', 1], [0, '2', -1]]) {
    const {x, y} = await onTrack(slider, end);
    await page.mouse.click(x, y);
    await page.waitForTimeout(100);
    assert.equal(await slider.getAttribute('aria-valuenow'), value);
    const drawn = await thumb.boundingBox();
    assert.ok(Math.abs(drawn.x + drawn.width / 2 - x) < 1, `the thumb at ${value} is drawn where ${value} is`);
    await page.mouse.move(drawn.x + drawn.width / 2 + outward * drawn.width * 0.4, y);
    await page.mouse.down();
    const middle = await onTrack(slider, 0.5);
    await page.mouse.move(middle.x, middle.y, {steps: 4});
    await page.mouse.up();
    await page.waitForTimeout(100);
    assert.equal(await slider.getAttribute('aria-valuenow'), '5', `dragged from ${value}`);
  }
  assert.deepEqual(errors, []);
});

test('the volume saved in the settings survives a reload', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  await go(page, 'Settings', 600);
  await screenshot(page, 'settings');
  const slider = named(page, 'Volume');
  const {x, y} = await onTrack(slider, 0.25);
  await page.mouse.click(x, y);
  await page.waitForTimeout(100);
  const value = Number(await slider.getAttribute('aria-valuenow'));
  assert.ok(value > 0.15 && value < 0.35, `${value}`);
  await go(page, 'Save', 600);
  const stored = Number(await page.evaluate(() => localStorage.getItem('numerale.volume')));
  assert.ok(Math.abs(stored - value) < 1e-6, `${stored} stored for ${value}`);

  await page.reload();
  await page.waitForSelector('#loading', {state: 'detached'});
  await page.waitForTimeout(600);
  await go(page, 'Settings', 600);
  assert.equal(Number(await named(page, 'Volume').getAttribute('aria-valuenow')), value);
  assert.deepEqual(errors, []);
});

// The page's storage hands the whole stored text over, a NUL and what follows it included, so that the web
// build refuses what the native one refuses rather than reading the number before the NUL.
test('a stored volume with a NUL inside is refused, as natively', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  await page.evaluate(() => localStorage.setItem('numerale.volume', '0.25\u0000junk'));
  await page.reload();
  await page.waitForSelector('#loading', {state: 'detached'});
  await page.waitForTimeout(600);
  await go(page, 'Settings', 600);
  assert.equal(await named(page, 'Volume').getAttribute('aria-valuenow'), '1');
  assert.deepEqual(errors, []);
});
