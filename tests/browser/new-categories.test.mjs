// A level of each of the categories of things counted, phone numbers and decimals, in each activity, and the
// review and the progress screen with them. What an item's words name is read back by the web build's own
// command (`numerale hear`), so that the test answers as a learner who understood would.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import path from 'node:path';
import {test} from 'node:test';

import {
  NEXT_ITEM, answerButtons, chooseMode, go, hear, holdSpeechButton, named, openApp, repository,
  showCategory, tap, titleText, useApp,
} from './support.mjs';

const app = useApp();
const NEW_CATEGORIES = ['Numarare', 'Telefon', 'Zecimale'];

// The written form of the item whose words are `words`, in the category `key`.
function writtenOf(key, words) {
  const command = path.join(repository, 'build/web/numerale.js');
  return execFileSync('node', [command, 'hear', '--category', key, words], {encoding: 'utf8'}).trim();
}

// How the answer buttons and the typed answer show a written form: long runs of digits grouped.
const shownForm = (written) => written.replace(/\d{5,}/g, (digits) => digits.replace(/\B(?=(\d{3})+$)/g, '\u00a0'));

// The set-up of `activity` with `key` its only category, the words shown, from the set-up's first choice of
// Numere alone.
async function setUpAlone(page, activity, key) {
  await go(page, activity, 900);
  await chooseMode(page, 'Scris');
  await swapCategories(page, 'Numere', key);
}

async function swapCategories(page, chosen, instead) {
  await showCategory(page, chosen);
  await go(page, chosen, 300);
  await showCategory(page, instead);
  await go(page, instead, 300);
}

// From the level's summary back to the first screen, the set-up left with Numere alone.
async function backFromLevel(page, key) {
  await go(page, 'Menu');
  await swapCategories(page, key, 'Numere');
  await go(page, 'Back');
}

async function summaryRows(page) {
  return page.locator('[data-name="RowTitle"]:not(.hidden)').allTextContents();
}

const SHOWN = {Numarare: 'Numărare', Telefon: 'Telefon', Zecimale: 'Zecimale'};

test('a level of understanding of each new category: the right written form among its lookalikes', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  for (const key of NEW_CATEGORIES) {
    await setUpAlone(page, 'Intelege', key);
    await go(page, 'Start', 1200);
    for (let turn = 0; turn < 2; ++turn) {
      const written = writtenOf(key, await titleText(page));
      const buttons = await answerButtons(page);
      const labels = await Promise.all(buttons.map((button) => button.textContent()));
      assert.ok(labels.includes(shownForm(written)), `${written} among ${labels}`);
      await tap(page, buttons[labels.indexOf(shownForm(written))]);
      await page.waitForTimeout(NEXT_ITEM);
    }
    await go(page, 'Back', 700);
    assert.deepEqual(await summaryRows(page), [`${SHOWN[key]}: 2/3`]);
    await backFromLevel(page, key);
  }
  assert.deepEqual(errors, []);
});

// The keys of the physical keyboard that type `answer` on the app's keyboard.
const keysOf = (answer) => answer.replace('\u2212', '-').replace(' %', '%').replace(' °C', 'C').replace(/ /g, '');

test('a level of writing of each new category: a count typed beside its noun, a decimal with its point', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  let remarked = 0;
  for (const key of NEW_CATEGORIES) {
    await setUpAlone(page, 'Scrie', key);
    await go(page, 'Start', 1200);
    for (let turn = 0; turn < 2; ++turn) {
      const written = writtenOf(key, await titleText(page));
      const count = written.split(' ')[0];
      if (key === 'Numarare') {
        assert.equal((await named(page, 'Beside').textContent()).trim(), written.slice(count.length + 1));
      }
      const typed = key === 'Numarare' ? count : written;
      const withPoint = key === 'Zecimale' && typed.includes(',');
      await page.keyboard.type(keysOf(withPoint ? typed.replace(',', '.') : typed));
      await go(page, 'Check', NEXT_ITEM);
      if (withPoint) {
        assert.equal((await named(page, 'EmptyAnswer').textContent()).trim(), 'Româna scrie virgulă, nu punct.');
        ++remarked;
      }
    }
    await go(page, 'Back', 700);
    assert.deepEqual(await summaryRows(page), [`${SHOWN[key]}: 2/3`]);
    await backFromLevel(page, key);
  }
  assert.ok(remarked > 0, 'a decimal typed with its point');
  assert.deepEqual(errors, []);
});

test('a level of speaking of each new category: the words heard are right', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {permissions: ['microphone']});
  for (const key of NEW_CATEGORIES) {
    await setUpAlone(page, 'Vorbeste', key);
    await go(page, 'Start', 1500);
    const words = await titleText(page);
    await holdSpeechButton(page);
    await hear(page, [words.toLocaleLowerCase('ro')]);
    await page.mouse.up();
    await page.waitForTimeout(2500);  // the success clip and the next item
    await go(page, 'Finish', 900);
    assert.deepEqual(await summaryRows(page), [`${SHOWN[key]}: 1/2`]);
    await backFromLevel(page, key);
  }
  assert.deepEqual(errors, []);
});

test('the review asks the new categories\' missed items and the progress screen names them', async () => {
  const {context, page, errors} = await openApp(app.browser, app.url);
  const today = await page.evaluate(() => {
    const now = new Date();
    return Date.UTC(now.getFullYear(), now.getMonth(), now.getDate()) / 86400000;
  });
  const items = [
    ['Numarare', '21 de cărți', 'Douăzeci și una de cărți', '21 de cărți'],
    ['Telefon', '0722 123 456', 'Zero șapte sute douăzeci și doi, o sută douăzeci și trei, patru sute cincizeci și șase',
      '0722 123 456'],
    ['Zecimale', '−5 °C', 'Minus cinci grade', 'minus 5 grade'],
  ];
  const stored = items.map(([key, ...forms]) => `day\t${today - 1}\t${key}\t3\t2\nitem\t${key}\t1\t${today}\t${forms.join('\t')}\n`);
  await context.addInitScript((history) => globalThis.localStorage.setItem('numerale.numerale.history', history),
    `numerale-history 1\n${stored.join('')}`);
  await page.reload();
  await page.waitForSelector('#loading', {state: 'detached'});
  assert.equal((await named(page, 'Recapitulare').textContent()).trim(), 'Recapitulare (3)');

  await go(page, 'Progres');
  const names = [];
  for (let category = 0; category < 3; ++category) {
    names.push((await named(page, 'CategoryName').textContent()).trim());
    if (category < 2) await go(page, 'NextCategory', 300);
  }
  assert.deepEqual(names.sort(), ['Numărare', 'Telefon', 'Zecimale și procente']);
  await go(page, 'Back');

  await go(page, 'Recapitulare', 300);
  await go(page, 'Intelege', 1200);
  // The review asks in the mode the set-up left, heard at first: what was said names the item.
  const asked = [];
  for (let turn = 0; turn < 3; ++turn) {
    await page.waitForFunction((count) => globalThis.__spoken.length > count, turn);
    const said = (await page.evaluate(() => globalThis.__spoken.at(-1).text));
    const item = items.find(([, , itemWords]) => itemWords.toLocaleLowerCase('ro') === said);
    assert.ok(item, `a missed item asked: ${said}`);
    asked.push(item[0]);
    const buttons = await answerButtons(page);
    const labels = await Promise.all(buttons.map((button) => button.textContent()));
    await tap(page, buttons[labels.indexOf(item[1])]);
    await page.waitForTimeout(NEXT_ITEM);
  }
  assert.deepEqual(asked.sort(), NEW_CATEGORIES);
  await page.waitForTimeout(600);
  assert.match(await named(page, 'NrItemi').textContent(), /^Exerciții: 3$/);
  assert.deepEqual(errors, []);
});
