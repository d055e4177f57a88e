// The app with the keyboard alone, and as a screen reader reads it: every control reached with Tab and used
// with Enter, Space or the arrows, a visible focus ring, the writing activity typed on the physical keyboard;
// every control named in Romanian, uniquely on its screen, with the name the eye reads.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {WORDS, go, openApp, showCategory, useApp, whenUncovered} from './support.mjs';

const app = useApp();

// Tab until the control named `name` (the object's name, or the name screen readers give it) has the focus.
async function tabTo(page, name) {
  for (let presses = 0; presses < 80; ++presses) {
    const reached = await page.evaluate((wanted) => {
      const focused = document.activeElement;
      return focused?.dataset?.name === wanted || focused?.getAttribute('aria-label') === wanted;
    }, name);
    if (reached) return;
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reached ${name}`);
}
async function choose(page, name, settle = 500) {
  await whenUncovered(page);
  await tabTo(page, name);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(settle);
}
async function titleWords(page) {
  await page.waitForFunction(() => {
    const title = document.querySelector('[data-name="Title"]');
    return title && !title.classList.contains('hidden') && title.textContent.trim() !== '';
  });
  await page.waitForTimeout(700);
  return (await page.locator('[data-name="Title"]').textContent()).trim().toLocaleLowerCase('ro');
}

test('a whole level of writing, played with the keyboard alone', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  await choose(page, 'Scrie', 900);
  await whenUncovered(page);
  await tabTo(page, 'Modul următor');
  const ring = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  assert.notEqual(ring, 'none', 'the focused control shows a focus ring');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(200);
  await page.keyboard.press('Enter');  // "Amândouă": the words are shown
  await tabTo(page, 'Numărul de vieți');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  await page.waitForTimeout(100);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-valuenow')), '3');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-valuetext')), '3 vieți');
  await choose(page, 'Start', 1200);
  await whenUncovered(page);

  for (let right = 0; right < 2; ++right) {
    await page.keyboard.type(String(WORDS.indexOf(await titleWords(page))));
    await page.keyboard.press('Enter');
    await page.waitForTimeout(1000);  // "Corect!", then the next item
  }
  await page.keyboard.type('997');
  await page.waitForTimeout(100);
  assert.equal(await page.locator('[data-name="Typed"]').textContent(), '997');
  await page.keyboard.press('Backspace');  // a character, as the on-screen key does
  await page.waitForTimeout(100);
  assert.equal(await page.locator('[data-name="Typed"]').textContent(), '99');
  // A held Enter checks once: its repeats are ignored.
  await page.keyboard.down('Enter');
  await page.keyboard.down('Enter');
  await page.keyboard.down('Enter');
  await page.keyboard.up('Enter');
  await page.waitForTimeout(400);
  assert.equal(await page.locator('[data-name="HeartFull"]:not(.hidden)').count(), 2);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(900);
  assert.deepEqual(await page.locator('[data-name="RowTitle"]').allTextContents(), ['Numere: 2/3']);

  // The summary covers the level: the keyboard reaches only what it shows.
  await tabTo(page, 'OpenChart');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(500);
  assert.equal(await page.locator('[data-name="ChartPanel"]:not(.hidden)').count(), 1);
  await tabTo(page, 'ChartClose');
  await page.keyboard.press(' ');
  await page.waitForTimeout(300);
  assert.equal(await page.locator('[data-name="ChartPanel"]').count(), 0);
  await choose(page, 'Menu', 900);
  assert.deepEqual(errors, []);
});

test('the speech button is held with Space as with a finger', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {permissions: ['microphone']});
  await choose(page, 'Vorbeste', 900);
  await choose(page, 'Start', 1500);
  await whenUncovered(page);
  await tabTo(page, 'SpeechButton');
  await page.keyboard.down(' ');
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => globalThis.__recognisers.at(-1)?.listening), true);
  await page.keyboard.up(' ');
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => globalThis.__recognisers.at(-1).listening), false);
  assert.deepEqual(errors, []);
});

// The controls a learner can reach now, with the name a screen reader gives each and the text the eye reads.
function reachableControls() {
  const controls = Array.from(document.querySelectorAll('#stage button.node, #stage [role="slider"]'))
    .filter((control) => control.checkVisibility({checkOpacity: true, checkVisibilityCSS: true}) &&
      !control.closest('[inert]') && control.getAttribute('aria-disabled') !== 'true');
  return controls.map((control) => ({
    name: (control.getAttribute('aria-label') || control.innerText).replace(/\s+/g, ' ').trim(),
    seen: control.getAttribute('role') === 'slider' ? '' : control.innerText.replace(/\s+/g, ' ').trim(),
    id: control.dataset.name,
  }));
}

async function checkNames(page, screen) {
  await page.waitForTimeout(600);
  const controls = await page.evaluate(reachableControls);
  assert.ok(controls.length > 0, screen);
  for (const {name, seen, id} of controls) {
    assert.ok(name !== '', `${id} on ${screen} has no name`);
    assert.ok(seen === '' || name.toLocaleLowerCase('ro').includes(seen.toLocaleLowerCase('ro')),
      `${id} on ${screen} is named "${name}" but reads "${seen}"`);
  }
  const names = controls.map(({name}) => name);
  assert.equal(new Set(names).size, names.length, `${screen}: ${names.join(' | ')}`);
}

test('every control of every screen has a Romanian name of its own, the one the eye reads', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {permissions: ['microphone']});
  await checkNames(page, 'the activity choice');
  await choose(page, 'Settings');
  await checkNames(page, 'the settings');
  await choose(page, 'Close');
  await choose(page, 'Intelege', 900);
  for (const category of ['Romane', 'Ore', 'Fractii']) {
    await showCategory(page, category);
    await choose(page, category, 200);
  }
  await checkNames(page, 'the set-up');
  await choose(page, 'Modul următor', 200);  // read, so that the title is shown
  const announced = [];
  await page.exposeFunction('__heard', (text) => announced.push(text));
  await page.evaluate(() => new MutationObserver(() => {
    const text = document.getElementById('announcer').textContent;
    if (text) globalThis.__heard(text);
  }).observe(document.getElementById('announcer'), {childList: true, characterData: true, subtree: true}));
  await choose(page, 'Start', 1500);
  await checkNames(page, 'the understanding activity');
  const title = (await page.locator('[data-name="Title"]').textContent()).trim();
  assert.ok(announced.includes(title), `"${title}" announced, heard: ${announced}`);
  assert.equal(await page.locator('[data-name="Title"]').getAttribute('role'), 'heading');
  assert.equal(await page.locator('[data-name="Title"]').getAttribute('aria-level'), '2');
  await choose(page, 'Back', 900);  // the level's summary
  await choose(page, 'Menu', 900);
  await choose(page, 'Back', 900);
  await choose(page, 'Vorbeste', 900);
  await choose(page, 'Start', 1500);
  await checkNames(page, 'the speaking activity');
  await choose(page, 'Finish', 900);
  await checkNames(page, 'the summary');
  assert.equal(await page.locator('[data-name="Rows"]').getAttribute('role'), 'list');
  assert.equal(await page.locator('[data-name="Rows"] [role="listitem"]').count(), 1);
  assert.deepEqual(errors, []);
});

test('in Audio mode the title is not announced while it is hidden', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  await choose(page, 'Intelege', 900);
  await choose(page, 'Start', 1500);
  // On a busy machine the level's screen may come later than its usual time: what is announced once it has.
  await page.waitForFunction(() => document.querySelector('#announcer').textContent !== 'Pregătește nivelul');
  assert.equal(await page.locator('#announcer').textContent(), 'Alege răspunsul', 'the screen, not the item');
  assert.equal(await page.locator('[data-name="Title"]').getAttribute('aria-hidden'), 'true');
  assert.deepEqual(errors, []);
});

// What a screen reader reads (a text, a control: not hidden from it, not inert) that the eye cannot see: off
// the stage, or wholly under an opaque box drawn after it.
function readButUnseen() {
  const stage = document.getElementById('stage').getBoundingClientRect();
  const describe = (element) => element.dataset.name || element.tagName;
  const within = (outer, inner) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
    inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
  const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  const opaque = (element) => {
    if (!element.checkVisibility({checkOpacity: true, checkVisibilityCSS: true})) return false;
    const parts = getComputedStyle(element).backgroundColor.match(/[\d.]+/g) || [];
    if (parts.length < 3 || (parts.length === 4 && Number(parts[3]) < 1)) return false;
    for (let inside = element; inside; inside = inside.parentElement) {
      if (Number(getComputedStyle(inside).opacity) < 1) return false;
    }
    return true;
  };
  const boxes = Array.from(document.querySelectorAll('#stage .node')).filter(opaque);
  const read = Array.from(document.querySelectorAll('#stage .text > span, #stage button.node, #stage [role="slider"]'))
    .filter((element) => element.textContent.trim() !== '' || !element.matches('span'))
    .filter((element) => element.checkVisibility({checkVisibilityCSS: true}) &&
      !element.closest('[aria-hidden="true"], [inert]'));
  const problems = [];
  for (const element of read) {
    const rect = element.getBoundingClientRect();
    const what = element.matches('span') ? `"${element.textContent.trim()}"` : describe(element);
    if (apart(rect, stage)) {
      problems.push(`${what} is read but lies off the screen`);
      continue;
    }
    const cover = boxes.find((box) => !box.contains(element) && !element.contains(box) &&
      (element.compareDocumentPosition(box) & Node.DOCUMENT_POSITION_FOLLOWING) &&
      within(box.getBoundingClientRect(), rect));
    if (cover) problems.push(`${what} is read but hidden under ${describe(cover)}`);
  }
  return problems;
}

test('a screen reader reads nothing of a set-up screen, nor of a level, that the eye cannot see', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {permissions: ['microphone']});
  for (const activity of ['Intelege', 'Scrie', 'Vorbeste']) {
    await go(page, activity);
    await whenUncovered(page);
    assert.deepEqual(await page.evaluate(readButUnseen), [], `the set-up of ${activity}`);
    await go(page, 'Start', 1500);
    await whenUncovered(page);
    assert.deepEqual(await page.evaluate(readButUnseen), [], `the level of ${activity}`);
    await go(page, 'Back');  // the level's summary
    await go(page, 'Menu');
    await go(page, 'Back');
  }
  assert.deepEqual(errors, []);
});
