// The first screen comes with the page, in the learner's language, before any script runs; the program, once
// started, takes its elements over as they are (nothing on the stage is written between the page's load and
// the first screen drawn), and a tap on it before the program is ready is played once it is.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {named, standIns, useApp, whenUncovered} from './support.mjs';

const app = useApp();

// Records the stage as the page's HTML made it, every change to it until the first screen is drawn, and the
// stage then.
function watchStage() {
  globalThis.__stage = {};
  document.addEventListener('DOMContentLoaded', () => {
    const stage = document.getElementById('stage');
    const observer = new MutationObserver(() => {});
    observer.observe(stage, {subtree: true, childList: true, attributes: true, characterData: true});
    globalThis.__stage.loaded = stage.innerHTML;
    globalThis.__stage.title = stage.querySelector('[role="heading"]')?.textContent;
    const mark = performance.mark.bind(performance);
    performance.mark = (name, ...rest) => {
      if (name === 'numerale-first-screen-drawn') {
        globalThis.__stage.changes = observer.takeRecords()
          .map((record) => `${record.type} ${record.attributeName || ''} on ${record.target.dataset?.name}`);
        globalThis.__stage.drawn = stage.innerHTML;
        observer.disconnect();
      }
      return mark(name, ...rest);
    };
  });
}

async function pageIn(locale, {programDelay = 0} = {}) {
  const context = await app.browser.newContext({viewport: {width: 360, height: 640}, locale});
  await context.addInitScript(standIns);
  await context.addInitScript(watchStage);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (programDelay > 0) {
    await page.route('**/numerale.wasm', async (route) => {
      await new Promise((resolve) => {
        setTimeout(resolve, programDelay);
      });
      await route.continue();
    });
  }
  return {context, page, errors};
}

for (const {locale, subtitle} of [{locale: 'ro-RO', subtitle: 'Exersează numeralele'},
  {locale: 'en-GB', subtitle: 'Practise Romanian numerals'}]) {
  test(`the first screen in ${locale} is the page's own, taken over as it is`, async () => {
    const {context, page, errors} = await pageIn(locale);
    await page.goto(`${app.url}?seed=7`);
    await page.waitForFunction(() => globalThis.__stage.drawn !== undefined);
    const stage = await page.evaluate(() => globalThis.__stage);
    await context.close();
    assert.deepEqual(errors, []);
    assert.equal(stage.title, 'Numerale');
    assert.ok(stage.loaded.includes(subtitle), 'the screen is in the browser\'s language before the program runs');
    assert.deepEqual(stage.changes, [], 'nothing on the stage written as the program takes it over');
    assert.equal(stage.drawn, stage.loaded);
  });

  test(`the first screen's texts in ${locale} are written at the sizes the page fits them to`, async () => {
    const {context, page, errors} = await pageIn(locale);
    await page.goto(`${app.url}?seed=7`);
    await page.waitForFunction(() => globalThis.__stage.drawn !== undefined);
    const sizes = () => page.evaluate(() => Array.from(document.querySelectorAll('#stage .text > span'),
      (span) => `${span.textContent}: ${span.style.fontSize}`));
    const written = await sizes();
    await page.waitForTimeout(1500);  // the idle time in which the page fits them
    const fitted = await sizes();
    await context.close();
    assert.deepEqual(errors, []);
    assert.deepEqual(fitted.filter((size, i) => size !== written[i]), [],
      'a text the page draws smaller than written: its size belongs in web/first-screen-sizes.json');
  });
}

test('a tap on the first screen before the program is ready is played once it is', async () => {
  const {context, page, errors} = await pageIn('ro-RO', {programDelay: 1500});
  await page.goto(`${app.url}?seed=7`);
  const card = await page.locator('[data-name="Intelege"]').boundingBox();
  await page.mouse.click(card.x + card.width / 2, card.y + card.height / 2);
  assert.equal(await page.evaluate(() => globalThis.numeraleApp), undefined, 'tapped before the program was ready');
  await named(page, 'Start').waitFor({state: 'visible', timeout: 10000});
  await whenUncovered(page);
  await context.close();
  assert.deepEqual(errors, []);
});
