// Every screen at one size, the page's own notices included, as layout-checks.mjs checks a page, in one
// language of the interface: a test file for each size, so that the sizes are checked side by side.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {check as checkPage} from './layout-checks.mjs';
import {LANGUAGES, WORDS, categories, chooseMode, go, named, openApp, showCategory, useApp} from './support.mjs';

// The tests of every screen at `viewport`, the browser's page size, in `language` (a key of LANGUAGES).
export function screenTests(viewport, language = 'ro') {
  const app = useApp();
  const {text} = LANGUAGES[language];
  const check = (page, size, screenName) => checkPage(page, size, screenName, language);
  const size = `${viewport.width} × ${viewport.height} in "${language}"`;

  test(`every screen fits at ${size}`, async () => {
    const {page, errors} = await openApp(app.browser, app.url, {language, viewport});
    await check(page, viewport, 'alege');
    await go(page, 'Progres');
    await check(page, viewport, 'progres-gol');
    await go(page, 'Back');
    await go(page, 'Settings');
    await check(page, viewport, 'setari');
    await go(page, 'Close');

    await go(page, 'Intelege');
    await check(page, viewport, 'mainmenu');
    // Every category on (Numere is already), then every one off, Numere last.
    const others = categories().map(({key}) => key).filter((key) => key !== 'Numere');
    for (const category of others) {
      await showCategory(page, category);
      await go(page, category);
    }
    await check(page, viewport, 'mainmenu-toate');
    for (const category of [...others, 'Numere']) {
      await showCategory(page, category);
      await go(page, category);
    }
    await go(page, 'Start');
    await check(page, viewport, 'mainmenu-atentionare');
    await go(page, 'NoticeClose');
    await showCategory(page, 'Numere');
    await go(page, 'Numere');
    await chooseMode(page, 'Scris');  // the words read
    await go(page, 'Start');
    await check(page, viewport, 'intelege');
    await go(page, 'Back');  // the level's summary
    await go(page, 'Menu');

    await go(page, 'Back');
    await go(page, 'Scrie');
    await check(page, viewport, 'mainmenu-scrie');
    // Every key group at once, and a count's noun beside the box when one is asked.
    for (const category of ['Romane', 'Ore', 'Date', 'Bani', 'Numarare', 'Telefon', 'Zecimale']) {
      await showCategory(page, category);
      await go(page, category);
    }
    await go(page, 'Start');
    await check(page, viewport, 'scrie');
    await go(page, 'Layout');
    await check(page, viewport, 'scrie-romane');
    await page.keyboard.type('99999');  // no answer of these categories
    for (let wrong = 0; wrong < 5; ++wrong) await go(page, 'Check');
    await check(page, viewport, 'scrie-rezumat');
    await go(page, 'OpenMistakes');
    await check(page, viewport, 'scrie-greseli');
    await go(page, 'MistakesClose');
    await go(page, 'OpenChart');
    await check(page, viewport, 'scrie-grafic');
    await go(page, 'ChartClose');
    await go(page, 'Menu');

    await go(page, 'Back');
    await go(page, 'Vorbeste');
    await check(page, viewport, 'mainmenu-vorbeste');
    await go(page, 'Start');
    await check(page, viewport, 'vorbeste-microfon');
    await go(page, 'Later');
    await go(page, 'ShowAnswer');
    await check(page, viewport, 'vorbeste');
    await go(page, 'Finish');
    await check(page, viewport, 'vorbeste-rezumat');
    assert.deepEqual(errors, []);
  });

  // The first screen with a review of twelve items due, as the history stored on the device gives it, before
  // and after the learner chooses it.
  test(`the first screen with a review due fits at ${size}`, async () => {
    const {context, page, errors} = await openApp(app.browser, app.url, {language, viewport});
    const items = WORDS.slice(1, 13).map((words, index) => `item\tNumere\t1\t0\t${index + 1}\t${words}\t${index + 1}\n`);
    await context.addInitScript((stored) => globalThis.localStorage.setItem('numerale.numerale.history', stored),
      `numerale-history 1\n${items.join('')}`);
    await page.reload();
    await page.waitForSelector('#loading', {state: 'detached'});
    assert.equal((await named(page, 'Recapitulare').textContent()).trim(), text('review.due', 12));
    await check(page, viewport, 'alege-recapitulare');
    await go(page, 'Recapitulare', 300);
    assert.equal((await named(page, 'Subtitle').textContent()).trim(), text('review.chosen'));
    await check(page, viewport, 'alege-recapitulare-aleasa');
    assert.deepEqual(errors, []);
  });

  // The progress screen as a history of fourteen days in two categories gives it, the largest figures on the
  // first page.
  test(`the progress screen fits at ${size}`, async () => {
    const {context, page, errors} = await openApp(app.browser, app.url, {language, viewport});
    // The day as the app counts it, in the browser's own calendar.
    const today = await page.evaluate(() => {
      const now = new Date();
      return Date.UTC(now.getFullYear(), now.getMonth(), now.getDate()) / 86400000;
    });
    const days = Array.from({length: 14}, (_, index) => `day\t${today - index}\tFractii\t${1000 + index}\t${1000 + index}\n`);
    await context.addInitScript((stored) => globalThis.localStorage.setItem('numerale.numerale.history', stored),
      `numerale-history 1\n${days.join('')}day\t${today}\tNumere\t1\t0\n`);
    await page.reload();
    await page.waitForSelector('#loading', {state: 'detached'});
    await go(page, 'Progres');
    assert.equal((await named(page, 'CategoryName').textContent()).trim(), text('category.Numere.name'));
    await go(page, 'NextCategory');
    assert.equal((await named(page, 'CategoryName').textContent()).trim(), text('category.Fractii.name'));
    await check(page, viewport, 'progres');
    await go(page, 'NextPage');
    await check(page, viewport, 'progres-pagina-2');
    assert.deepEqual(errors, []);
  });

  // The page's notice for a browser without recognition, over the speaking screen it is shown on.
  test(`the speaking screen with the recognition notice fits at ${size}`, async () => {
    const {page, errors} = await openApp(app.browser, app.url, {language, viewport, permissions: ['microphone'], recognition: false});
    await go(page, 'Vorbeste');
    await go(page, 'Start', 1500);
    await go(page, 'SpeechButton');
    assert.equal(await page.locator('#recognition-notice').isVisible(), true);
    await check(page, viewport, 'vorbeste-fara-recunoastere');
    await go(page, 'ShowAnswer');
    await check(page, viewport, 'vorbeste-fara-recunoastere-cuvinte');
    assert.deepEqual(errors, []);
  });
}
