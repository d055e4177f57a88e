// What a learner meets around the turn, in the browser as it draws the app: with a screen reader and the
// keyboard (a new screen announced and focused at its heading, a dialog taking the focus and giving it back
// on Escape, the focus kept after a wrong answer, the lives, right and wrong announced, the chart a list, the
// sliders in words, the voice's whole name); the writing keypad typed from the physical keyboard; a listening
// that fails offline; a phone on its side; a reload in the middle of a level. One page walks each.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {WORDS, chooseMode, go, hear, holdSpeechButton, named, openApp, tap, useApp, whenUncovered} from './support.mjs';

const app = useApp();

// What screen readers were told, in order, since the page began (the page's live region).
function listenToAnnouncements() {
  globalThis.__announced = [];
  document.addEventListener('DOMContentLoaded', () => {
    const announcer = document.getElementById('announcer');
    new MutationObserver(() => {
      if (announcer.textContent) globalThis.__announced.push(announcer.textContent);
    }).observe(announcer, {childList: true, characterData: true, subtree: true});
  });
}
const announced = (page) => page.evaluate(() => globalThis.__announced);
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return element.dataset.name || element.id || element.tagName;
});

async function tabTo(page, name) {
  for (let presses = 0; presses < 60; ++presses) {
    if (await focused(page) === name) return;
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reached ${name}`);
}

test('with a screen reader and the keyboard: screens, dialogs, the lives, right and wrong, the chart', async () => {
  const {context, page, errors} = await openApp(app.browser, app.url);
  await context.addInitScript(listenToAnnouncements);
  await page.reload();
  await page.waitForSelector('#loading', {state: 'detached'});
  await whenUncovered(page);
  assert.equal(await focused(page), 'AppTitle', 'the first screen\'s heading has the focus');
  assert.ok((await announced(page)).includes('Numerale'));

  // The settings: a dialog that takes the focus and gives it back; its sliders in words; the voice's name.
  await tabTo(page, 'Settings');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(700);
  assert.equal(await focused(page), 'SettingsPanel');
  assert.equal(await named(page, 'SoundsVolume').getAttribute('aria-valuetext'), '100 %');
  await go(page, 'Voice', 300);
  assert.equal(await page.locator('#voice-name').textContent(), 'Română (ro-RO)', 'the whole name');
  assert.equal(await page.locator('#voice-rate').getAttribute('aria-valuetext'), 'viteza 1');
  await page.locator('#voice-close').click();
  await page.keyboard.press('Escape');
  await page.waitForTimeout(700);
  assert.equal(await named(page, 'SettingsTitle').count(), 0, 'Escape closed the settings');
  assert.equal(await focused(page), 'Settings', 'the focus back where it was');

  await go(page, 'Intelege', 900);
  await chooseMode(page, 'Scris');  // the words shown
  await go(page, 'Start', 1500);
  assert.equal(await focused(page), 'ScreenTitle');
  assert.ok((await announced(page)).includes('Alege răspunsul'), 'the new screen announced');
  const lives = page.locator('[data-name="Lives"]');
  assert.equal(await lives.getAttribute('role'), 'img');
  assert.equal(await lives.getAttribute('aria-label'), 'Vieți: 5 din 5');

  // A wrong answer by the keyboard: the button tried says so and keeps the focus.
  const number = String(WORDS.indexOf((await named(page, 'Title').textContent()).trim().toLocaleLowerCase('ro')));
  const answers = page.locator('[data-name="Answers"] > button:not(.hidden)');
  const wrong = await answers.filter({hasNotText: new RegExp(`^\\s*${number}\\s*$`)}).first().getAttribute('data-id');
  await page.locator(`[data-id="${wrong}"]`).focus();
  await page.keyboard.press('Enter');
  await page.waitForTimeout(400);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.id), wrong, 'the focus stays');
  assert.equal(await page.locator(`[data-id="${wrong}"]`).getAttribute('aria-disabled'), 'true');
  assert.equal(await lives.getAttribute('aria-label'), 'Vieți: 4 din 5');
  assert.ok((await announced(page)).includes('Greșit!'));
  await tap(page, answers.filter({hasText: new RegExp(`^\\s*${number}\\s*$`)}).first());
  await page.waitForTimeout(300);
  assert.ok((await announced(page)).includes('Corect!'));
  await page.waitForTimeout(700);

  // The summary takes the focus; the chart is a list of its values, with a legend, and Escape closes it.
  await go(page, 'Finish', 700);
  assert.equal(await focused(page), 'Stats');
  await tabTo(page, 'OpenChart');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(600);
  assert.equal(await focused(page), 'ChartPanel');
  assert.equal(await named(page, 'graphContainer').getAttribute('role'), 'list');
  assert.deepEqual(await page.locator('[data-name="graphContainer"] > [role="listitem"]:not(.hidden)')
    .evaluateAll((items) => items.map((item) => item.getAttribute('aria-label'))), ['Numere: 0%']);
  assert.deepEqual(await page.locator('[data-name="ChartLegend"] [data-name="Range"]').allTextContents(),
    ['0–33 %', '34–67 %', '68–100 %']);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(400);
  assert.equal(await named(page, 'ChartTitle').count(), 0);
  assert.equal(await focused(page), 'OpenChart');
  assert.deepEqual(errors, []);
});

test('the writing keypad follows the item and takes the physical keyboard; an empty check asks, a reload resumes',
  async () => {
    const {page, errors} = await openApp(app.browser, app.url);
    await go(page, 'Scrie', 900);
    await go(page, 'Numere', 300);
    await go(page, 'Romane', 600);  // Roman numerals alone, at Easy
    await go(page, 'Start', 1500);
    assert.equal(await named(page, 'Key V').isVisible(), true, 'the Roman keypad for a Roman numeral');
    assert.equal(await named(page, 'Prompt').textContent(), 'Ascultă numărul, cu cifre romane', 'listening: what is asked');
    await page.keyboard.press('Enter');
    await page.waitForTimeout(300);
    assert.equal(await named(page, 'EmptyAnswer').textContent(), 'Scrie un răspuns');
    assert.equal(await page.locator('[data-name="HeartFull"]:not(.hidden)').count(), 5, 'nothing lost');
    await page.keyboard.type('xvi');
    await page.waitForTimeout(200);
    assert.equal(await named(page, 'Typed').textContent(), 'XVI', 'typed with the keyboard\'s letters');
    await page.keyboard.press('Backspace');
    await page.waitForTimeout(200);
    assert.equal(await named(page, 'Typed').textContent(), 'XV', 'one character erased');
    const erase = await named(page, 'Erase').boundingBox();
    await page.mouse.move(erase.x + erase.width / 2, erase.y + erase.height / 2);
    await page.mouse.down();
    await page.waitForTimeout(800);
    await page.mouse.up();
    await page.waitForTimeout(200);
    assert.equal(await named(page, 'Typed').textContent(), '', 'a long press erases the whole answer');
    await page.keyboard.type('7');  // a digit, on the other layout
    await page.waitForTimeout(200);
    assert.equal(await named(page, 'Typed').textContent(), '7');
    assert.equal(await named(page, 'Key 7').isVisible(), true);
    await page.keyboard.press('Enter');  // wrong: a life
    await page.waitForTimeout(900);

    await page.reload();
    await page.waitForSelector('#loading', {state: 'detached'});
    await whenUncovered(page);
    await page.waitForTimeout(600);  // the screen the app opens with has no fade: the life lost pops away on it
    assert.equal(await named(page, 'ScreenTitle').textContent(), 'Scrie răspunsul', 'back in the level');
    assert.equal(await page.locator('[data-name="HeartFull"]:not(.hidden)').count(), 4, 'with its lives');
    await go(page, 'Finish', 900);
    assert.deepEqual(await page.locator('[data-name="RowTitle"]:not(.hidden)').allTextContents(), ['Romane: 0/1']);
    assert.deepEqual(errors, []);
  });

test('offline, a listening tells why it heard nothing and judges nothing; "Am auzit" shows the latest', async () => {
  const {context, page, errors} = await openApp(app.browser, app.url, {permissions: ['microphone']});
  await go(page, 'Vorbeste', 900);
  await chooseMode(page, 'Scris');  // the item shown, said once answered
  await go(page, 'Start', 1500);
  assert.deepEqual(await page.evaluate(() => globalThis.__spoken.length), 0, 'read, not heard');
  await context.setOffline(true);
  await holdSpeechButton(page);
  await page.evaluate(() => globalThis.__recognisers.at(-1).fail('network'));
  await page.mouse.up();
  assert.match(await page.locator('#recognition-notice').textContent(), /Ești offline/);
  await page.waitForTimeout(300);
  assert.equal(await named(page, 'WrongMark').count(), 0, 'no "Greșit!"');
  await context.setOffline(false);

  await holdSpeechButton(page);
  const written = Number((await named(page, 'Title').textContent()).trim());
  await hear(page, ['hm'], false);
  await hear(page, ['mhm'], false);
  await page.waitForTimeout(100);
  assert.equal((await named(page, 'Results').textContent()).trim(), 'mhm', 'the latest result alone');
  await hear(page, [WORDS[written]]);
  await page.mouse.up();
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => globalThis.__spoken.at(-1)?.text), WORDS[written], 'said once answered');
  await page.waitForTimeout(2000);
  await holdSpeechButton(page);
  await page.evaluate(() => globalThis.__recognisers.at(-1).fail('no-speech'));
  await page.mouse.up();
  await page.locator('#recognition-notice').waitFor();
  await go(page, 'Finish', 900);
  assert.equal(await page.locator('#recognition-notice').count(), 0, 'no notice over the summary');
  assert.deepEqual(await page.locator('[data-name="RowTitle"]:not(.hidden)').allTextContents(), ['Numere: 1/2']);
  assert.deepEqual(errors, []);
});

test('on a phone on its side the answer buttons stay 44 pixels high, the page scrolling along', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {viewport: {width: 640, height: 360}});
  for (const [control, settle] of [['Intelege', 900], ['Start', 1500]]) {
    await named(page, control).scrollIntoViewIfNeeded();
    await go(page, control, settle);
  }
  const box = await page.locator('[data-name="Answers"] > button:not(.hidden)').first().boundingBox();
  assert.ok(box.height >= 44 - 0.5, `${box.width} × ${box.height}`);
  const viewport = page.locator('#viewport');
  assert.ok(await viewport.evaluate((element) => element.scrollHeight > element.clientHeight), 'it scrolls');
  assert.deepEqual(errors, []);
});
