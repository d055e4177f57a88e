// The list of missed items at phone size, as layout-checks.mjs checks a page, with the longest items and
// answers: no text below 14 pixels, none cut, nothing over a control.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {check, chooseLongItems} from './layout-checks.mjs';
import {go, hear, named, openApp, PHONE, useApp} from './support.mjs';

const app = useApp();

// The list of missed items of a speaking level at Hard, each missed as a long text heard: page after page,
// the rows as high as their longest words and answers.
test('the list of missed items fits at phone size, page after page, long items and answers included', async () => {
  const viewport = PHONE;
  const {page, errors} = await openApp(app.browser, app.url, {viewport, permissions: ['microphone'], query: '?seed=5'});
  await go(page, 'Vorbeste');
  await chooseLongItems(page, ['Numere', 'Romane', 'Ordinale', 'Bani']);
  await go(page, 'Start', 1500);
  const speechButton = named(page, 'SpeechButton');
  for (let turn = 0; turn < 7; ++turn) {
    const box = await speechButton.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.waitForTimeout(200);
    await hear(page, ['nouă sute nouăzeci și nouă de mii nouă sute nouăzeci și nouă de lei', 'altceva']);
    await page.mouse.up();
    await page.waitForTimeout(1900);  // the error clip, and the button back
    await go(page, 'Next', 600);
  }
  await go(page, 'Finish');
  await go(page, 'OpenMistakes');
  for (let listPage = 1; ; ++listPage) {
    await check(page, viewport, `vorbeste-greseli-${listPage}`);
    if (await named(page, 'NextPage').count() === 0) break;
    await go(page, 'NextPage', 300);
  }
  assert.equal(await named(page, 'PageNumber').textContent(), 'Pagina 3 din 3');
  assert.deepEqual(errors, []);
});
