// What the page readies in its idle time once the first screen is shown (each category's code run once, the
// font's sizes set up) is for speed alone: the learner's items are the same with it and without it.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {categories, go, standIns, useApp, whenUncovered} from './support.mjs';

const app = useApp();

// The first item of the understanding activity as spoken, and its answers, on a page whose idle work is done (counted
// as the program is asked to run each category's code) or, with `idle` false, never begun.
async function firstItem({idle}) {
  const context = await app.browser.newContext({viewport: {width: 360, height: 640}});
  await context.addInitScript(standIns);
  await context.addInitScript((withIdleWork) => {
    globalThis.__warmUps = 0;
    if (!withIdleWork) delete globalThis.requestIdleCallback;
    let kept;
    Object.defineProperty(globalThis, 'numeraleApp', {
      configurable: true,
      get: () => kept,
      set(program) {
        const warmUp = program.warmUp;
        program.warmUp = (step) => {
          globalThis.__warmUps += 1;
          return warmUp(step);
        };
        kept = program;
      },
    });
  }, idle);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${app.url}?seed=7`);
  await whenUncovered(page);
  if (idle) await page.waitForFunction(() => globalThis.__warmUps >= 7);
  await go(page, 'Intelege', 900);
  await go(page, 'Start', 1200);
  const said = await page.evaluate(() => globalThis.__spoken.map((utterance) => utterance.text));
  const answers = await page.locator('[data-name="Answers"] > button:not(.hidden)').allTextContents();
  const warmUps = await page.evaluate(() => globalThis.__warmUps);
  await context.close();
  assert.deepEqual(errors, []);
  return {said, answers, warmUps};
}

test('the idle work changes none of the items a learner is given', async () => {
  const warmed = await firstItem({idle: true});
  const cold = await firstItem({idle: false});
  assert.equal(warmed.warmUps, categories().length, 'each category once, then no more');
  assert.equal(cold.warmUps, 0);
  assert.ok(warmed.said.length > 0 && warmed.answers.length > 1);
  assert.deepEqual({said: warmed.said, answers: warmed.answers}, {said: cold.said, answers: cold.answers});
});
