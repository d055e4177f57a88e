// A level of each activity, played in the browser as a learner plays it: by reading or hearing the item and
// tapping what is drawn; the recogniser and the voice are stand-ins that the test controls and reads.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  NEXT_ITEM, WORDS, answerButtons, chooseLives, chooseMode, go, hear, named, numberOf, openApp, pick, screenshot,
  shiftableClock, tap,
  titleText, useApp, whenUncovered,
} from './support.mjs';

const app = useApp();

// The mode "Amândouă": the words are shown and spoken.
const chooseBothModes = (page) => chooseMode(page, 'Amândouă');
async function heartsLeft(page) {
  return page.locator('[data-name="HeartFull"]:not(.hidden)').count();
}
async function summaryRows(page) {
  return page.locator('[data-name="RowTitle"]:not(.hidden)').allTextContents();
}
async function starsOn(page) {
  return page.locator('[data-name="Rows"] [role="img"][aria-label="stea plină"]').count();
}
async function spoken(page) {
  return page.evaluate(() => globalThis.__spoken);
}
test('a level of understanding: right and wrong picks, the hearts, the summary and the chart', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  await go(page, 'Intelege', 900);
  await chooseBothModes(page);
  await chooseLives(page, 3);
  await go(page, 'Start', 1200);
  await screenshot(page, 'intelege');

  for (let right = 0; right < 3; ++right) {
    const number = String(numberOf(await titleText(page)));
    const buttons = await answerButtons(page);
    const labels = await Promise.all(buttons.map((button) => button.textContent()));
    assert.equal(new Set(labels).size, labels.length, 'distinct answers');
    await tap(page, buttons[labels.indexOf(number)]);
    await page.waitForTimeout(NEXT_ITEM);
  }
  const said = await spoken(page);
  assert.equal(said.length, 4);
  assert.ok(said.every((utterance) => utterance.lang === 'ro-RO'));

  // Every wrong pick costs a heart and leaves that button disabled; the last one shows the summary.
  const number = String(numberOf(await titleText(page)));
  for (let lives = 3; lives > 0; --lives) {
    const buttons = await answerButtons(page);
    for (const button of buttons) {
      if ((await button.textContent()) !== number && !(await button.isDisabled())) {
        await tap(page, button);
        break;
      }
    }
    await page.waitForTimeout(400);
    assert.equal(await heartsLeft(page), lives - 1);
  }
  await page.waitForTimeout(600);
  await screenshot(page, 'summary');
  assert.deepEqual(await summaryRows(page), ['Numere: 3/4']);  // 75 %: two stars
  assert.equal(await starsOn(page), 2);
  assert.match(await named(page, 'NrItemi').textContent(), /^Exerciții: 4$/);

  await go(page, 'OpenChart', 500);
  await screenshot(page, 'chart');
  const bar = named(page, 'bar');
  const colour = await bar.evaluate((element) => getComputedStyle(element).backgroundColor);
  assert.equal(colour, 'rgb(47, 133, 90)');  // 75 % is green
  const barBox = await bar.boundingBox();
  const containerBox = await named(page, 'graphContainer').boundingBox();
  assert.ok(Math.abs(barBox.height - 0.75 * containerBox.height) < 1, `${barBox.height} of ${containerBox.height}`);
  assert.deepEqual(await page.locator('[data-name="labelTemplateX"]:not(.hidden)').allTextContents(), ['Numere']);
  assert.deepEqual(errors, []);
});

async function mistakeRows(page) {
  return page.locator('[data-name="MistakeRows"][role="list"] > [role="listitem"]:not(.hidden)').evaluateAll(
    (rows) => rows.map((row) => ['Written', 'Words', 'Given']
      .map((name) => row.querySelector(`[data-name="${name}"]`).textContent).join(' | ')));
}

test('a level with mistakes: the summary lists them with their written forms, their drill asks them alone', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {query: '?seed=9'});  // two items apart
  await go(page, 'Intelege', 900);
  await chooseBothModes(page);
  await chooseLives(page, 2);
  await go(page, 'Start', 1200);

  const missed = [];
  for (const answerRightAfter of [true, false]) {
    const words = await titleText(page);
    const number = String(numberOf(words));
    missed.push(`${number} | ${words} | Răspunsul tău: ${await pick(page, number, false)}`);
    if (answerRightAfter) await pick(page, number, true);
  }
  await page.waitForTimeout(600);
  assert.equal(await named(page, 'Drill').isVisible(), true);
  await go(page, 'OpenMistakes', 500);
  await screenshot(page, 'greseli');
  assert.deepEqual(await mistakeRows(page), missed);
  await go(page, 'MistakesClose', 300);

  await go(page, 'Drill', 1200);
  assert.equal(await heartsLeft(page), 2);
  const asked = [];
  for (let item = 0; item < 2; ++item) {
    const number = String(numberOf(await titleText(page)));
    asked.push(number);
    await pick(page, number, true);
  }
  assert.deepEqual(asked, missed.map((row) => row.split(' | ')[0]).reverse());
  await page.waitForTimeout(600);
  assert.match(await named(page, 'NrItemi').textContent(), /^Exerciții: 2$/);
  assert.equal(await named(page, 'Drill').count(), 0);
  await go(page, 'OpenMistakes', 500);
  assert.equal(await named(page, 'NoMistakes').textContent(), 'Nicio greșeală');
  assert.deepEqual(await mistakeRows(page), []);
  assert.deepEqual(errors, []);
});

test('an item missed comes back the next day: the page reloaded then offers its review', async () => {
  const {context, page, errors} = await openApp(app.browser, app.url);
  await context.addInitScript(shiftableClock);
  await go(page, 'Intelege', 900);
  await chooseBothModes(page);
  await chooseLives(page, 1);
  await go(page, 'Start', 1200);
  const number = String(numberOf(await titleText(page)));
  await pick(page, number, false);
  await page.waitForTimeout(600);
  assert.equal(await named(page, 'Drill').isVisible(), true, 'the level is over');

  await page.evaluate(() => globalThis.localStorage.setItem('test.dayShift', '1'));
  await page.reload();
  await page.waitForSelector('#loading', {state: 'detached'});
  await whenUncovered(page);
  await go(page, 'Progres');
  assert.equal((await named(page, 'DueLine').textContent()).trim(), 'De recapitulat azi: 1 exercițiu');
  assert.deepEqual(await progressRows(page), [['1', '0%']], 'the day before: one answer, wrong');
  await go(page, 'Back');
  assert.equal((await named(page, 'Recapitulare').textContent()).trim(), 'Recapitulare (1)');
  await go(page, 'Recapitulare', 300);
  await go(page, 'Intelege', 1200);
  assert.equal(String(numberOf(await titleText(page))), number);
  await pick(page, number, true);
  await page.waitForTimeout(600);
  assert.match(await named(page, 'NrItemi').textContent(), /^Exerciții: 1$/);
  await go(page, 'Menu');
  await go(page, 'Back');
  await go(page, 'Progres');
  assert.equal((await named(page, 'DueLine').textContent()).trim(), 'Nimic de recapitulat azi');
  assert.deepEqual(await progressRows(page), [['1', '100%'], ['1', '0%']], 'today first');
  assert.deepEqual(errors, []);
});

// The answers and first-try share of each day listed on the progress screen's page, newest first.
async function progressRows(page) {
  const rows = page.locator('[data-name="Days"] > :not(.hidden)');
  const shown = [];
  for (let row = 0; row < await rows.count(); ++row) {
    const column = (name) => rows.nth(row).locator(`[data-name="${name}"]`).textContent();
    shown.push([(await column('Answered')).trim(), (await column('FirstTry')).trim()]);
  }
  return shown;
}

test('a level of writing: the answer typed on the keyboard, a wrong one kept, the summary', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  await go(page, 'Scrie', 900);
  await chooseBothModes(page);
  await go(page, 'Start', 1200);
  await screenshot(page, 'scrie');

  for (let right = 0; right < 2; ++right) {
    for (const digit of String(numberOf(await titleText(page)))) await go(page, `Key ${digit}`, 50);
    await go(page, 'Check', NEXT_ITEM);
  }
  await go(page, 'Key 9', 50);
  await go(page, 'Key 9', 50);
  await go(page, 'Check', 300);
  assert.equal(await named(page, 'Typed').textContent(), '99');  // kept after a wrong answer
  for (let check = 0; check < 4; ++check) await go(page, 'Check', 300);
  await page.waitForTimeout(600);
  assert.deepEqual(await summaryRows(page), ['Numere: 2/3']);  // 67 %: two stars
  assert.equal(await starsOn(page), 2);
  assert.deepEqual(errors, []);
});

test('a level of speaking: the recogniser answers right and wrong, the summary follows', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {permissions: ['microphone']});
  await go(page, 'Vorbeste', 900);
  await chooseBothModes(page);
  await go(page, 'Start', 1500);
  await screenshot(page, 'vorbeste');
  assert.equal(await page.locator('[data-name="MicrophoneDialog"]:not(.hidden)').count(), 0);

  const speechButton = named(page, 'SpeechButton');
  const box = await speechButton.boundingBox();
  const written = await titleText(page);
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(200);
  await hear(page, ['<b>'], false);
  await page.waitForTimeout(100);
  assert.match(await named(page, 'Results').textContent(), /<b>/);  // shown as it was heard, not as markup
  await hear(page, ['<b>', `${WORDS[Number(written)]}`]);
  await page.mouse.up();
  await page.waitForTimeout(2500);  // the success clip and the next item

  await page.mouse.down();
  await page.waitForTimeout(200);
  await hear(page, ['nimic', 'altceva']);
  await page.mouse.up();
  await page.waitForTimeout(1500);
  await go(page, 'Finish', 900);
  assert.deepEqual(await summaryRows(page), ['Numere: 1/2']);
  assert.ok((await spoken(page)).every((utterance) => utterance.lang === 'ro-RO'));
  assert.deepEqual(errors, []);
});
