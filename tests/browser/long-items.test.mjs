// The longest items of every activity, their summaries, lists of missed items and charts at phone size, as
// layout-checks.mjs checks a page: no text below 14 pixels, none cut, nothing over a control.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {check, chooseLongItems} from './layout-checks.mjs';
import {PHONE, chooseMode, go, named, openApp, tap, useApp} from './support.mjs';

const app = useApp();

// Each activity with long items, turn after turn: their words in the titles, on the buttons and in the words'
// panel, then the summary and the chart.
test('every text of every screen is drawn at 14 pixels or more at phone size, long items included', async () => {
  const viewport = PHONE;
  const {page, errors} = await openApp(app.browser, app.url, {viewport, query: '?seed=11'});
  await go(page, 'Intelege');
  await chooseLongItems(page, ['Numere', 'Romane', 'Ordinale', 'Bani']);
  await chooseMode(page, 'Scris');  // the words as the title
  await go(page, 'Start', 1500);
  // At most its ten items and five lives.
  for (let turn = 0; turn < 15 && !(await named(page, 'SummaryTitle').isVisible()); ++turn) {
    await check(page, viewport, `intelege-lung-${turn}`);
    await tap(page, page.locator('[data-name="Answers"] > button:not(.hidden):not([aria-disabled="true"])').first());
    await page.waitForTimeout(400);  // a right answer's next item grows in
  }
  await check(page, viewport, 'intelege-lung-rezumat');
  await go(page, 'OpenMistakes');
  for (let listPage = 1; ; ++listPage) {
    await check(page, viewport, `intelege-lung-greseli-${listPage}`);
    if (await named(page, 'NextPage').count() === 0) break;
    await go(page, 'NextPage', 300);
  }
  await go(page, 'MistakesClose');
  await go(page, 'OpenChart');
  await check(page, viewport, 'intelege-lung-grafic');
  await go(page, 'ChartClose');
  await go(page, 'Menu');
  await go(page, 'Back');

  await go(page, 'Scrie');
  await chooseLongItems(page, ['Numere', 'Romane', 'Bani']);
  await chooseMode(page, 'Scris');
  await go(page, 'Start', 1500);
  await check(page, viewport, 'scrie-lung');
  await go(page, 'Back');  // the level's summary
  await go(page, 'Menu');
  await go(page, 'Back');

  await go(page, 'Vorbeste');
  await chooseLongItems(page, ['Numere', 'Romane', 'Ordinale', 'Bani']);
  await go(page, 'Start', 1500);
  await go(page, 'Later');
  for (let turn = 0; turn < 9; ++turn) {  // of the level's ten items
    await go(page, 'ShowAnswer', 600);
    await check(page, viewport, `vorbeste-lung-${turn}`);
    await go(page, 'Next', 600);
  }
  await go(page, 'Finish');
  await check(page, viewport, 'vorbeste-lung-rezumat');
  await go(page, 'OpenMistakes');
  await check(page, viewport, 'vorbeste-lung-nicio-greseala');
  assert.deepEqual(errors, []);
});
