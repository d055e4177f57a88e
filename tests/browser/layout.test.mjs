// Every screen at the size of a phone held upright and of a desktop window: no text overflows its box or lies
// under a control, nothing drawn over a control that the learner can reach hides it (neither the app's boxes
// nor the page's own, such as the recognition's notice), no two such controls overlap, every touch target is
// at least 48 pixels, and at phone size no text is drawn below 14 pixels, long items included. A screenshot of
// each screen at phone size goes to build/screenshots.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {DESKTOP, PHONE, WORDS, go, hear, named, openApp, screenshot, tap, useApp} from './support.mjs';

const SMALLEST_TARGET = 48;
// Panels that cover what lies beneath them while they are shown.
const COVERS = ['Stats', 'ChartPanel', 'MistakesPanel', 'Notice', 'SettingsPanel', 'MicrophoneDialog', 'FadePanel'];

const app = useApp();

// What a learner would find wrong on the page as it is now.
function problemsOnPage({smallestTarget, covers}) {
  const shown = (element) => element.checkVisibility({checkOpacity: true, checkVisibilityCSS: true}) &&
    element.getBoundingClientRect().width > 0;
  const describe = (element) => element.dataset.name || element.id || element.tagName;
  const overlap = (ra, rb) => Math.min(ra.right, rb.right) - Math.max(ra.left, rb.left) > 0.5 &&
    Math.min(ra.bottom, rb.bottom) - Math.max(ra.top, rb.top) > 0.5;
  const related = (a, b) => a.contains(b) || b.contains(a);
  const problems = [];

  // The page's own boxes, drawn over the app: on the stage besides the app's elements, or over it.
  const pageBoxes = Array.from(document.querySelectorAll(
    'body > :not(#viewport, script, .visually-hidden), #stage > :not(.node)')).filter(shown);
  for (const box of pageBoxes) {
    if (box.scrollWidth > box.clientWidth + 1 || box.scrollHeight > box.clientHeight + 1) {
      problems.push(`the text of ${describe(box)} overflows its box`);
    }
  }
  for (const box of document.querySelectorAll('#stage .text')) {
    const span = box.querySelector(':scope > span');
    if (!span || !shown(box) || box.dataset.fit === 'clip' || span.textContent === '') continue;
    if (span.scrollWidth > box.clientWidth + 1 || span.scrollHeight > box.clientHeight + 1) {
      problems.push(`the text "${span.textContent}" of ${describe(box)} overflows its box`);
    }
  }

  const coverElements = Array.from(document.querySelectorAll('#stage .node'))
    .filter((element) => covers.includes(element.dataset.name) && shown(element));
  const inside = (rect, x, y) => x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
  const drawnAfter = (first, second) => Boolean(first.compareDocumentPosition(second) & Node.DOCUMENT_POSITION_FOLLOWING);
  // What lies under a cover drawn after it is out of the learner's reach: a control cannot be reached.
  const uncovered = (element, rect = element.getBoundingClientRect()) => {
    const x = rect.left + rect.width / 2;
    const y = rect.top + rect.height / 2;
    return !coverElements.some((cover) => !cover.contains(element) && drawnAfter(element, cover) &&
      inside(cover.getBoundingClientRect(), x, y));
  };
  const controls = Array.from(document.querySelectorAll('#stage button.node:not([disabled]), #stage [role="slider"]'))
    .filter((control) => shown(control) && uncovered(control));
  for (const control of controls) {
    const rect = control.getBoundingClientRect();
    if (Math.min(rect.width, rect.height) < smallestTarget - 0.5) {
      problems.push(`${describe(control)} is ${rect.width.toFixed(1)} × ${rect.height.toFixed(1)}`);
    }
  }
  for (let i = 0; i < controls.length; ++i) {
    for (let j = i + 1; j < controls.length; ++j) {
      const [a, b] = [controls[i], controls[j]];
      if (!related(a, b) && overlap(a.getBoundingClientRect(), b.getBoundingClientRect())) {
        problems.push(`${describe(a)} and ${describe(b)} overlap`);
      }
    }
  }

  // What is drawn: the app's coloured boxes and pictures, its texts where their letters are, the page's boxes
  // over everything. Over a control it hides it; a text under one is cut by it. A box under a control is its
  // background.
  const alpha = (color) => {
    const parts = color.match(/[\d.]+/g) || [];
    return parts.length === 4 ? Number(parts[3]) : parts.length === 3 ? 1 : 0;
  };
  const drawn = pageBoxes.map((element) => ({element, rect: element.getBoundingClientRect(), text: false, over: true}));
  for (const element of document.querySelectorAll('#stage .node')) {
    if (!shown(element) || covers.includes(element.dataset.name)) continue;
    if (alpha(getComputedStyle(element).backgroundColor) > 0 || element.querySelector(':scope > svg.shape')) {
      drawn.push({element, rect: element.getBoundingClientRect(), text: false, over: false});
    }
    const span = element.classList.contains('text') ? element.querySelector(':scope > span') : null;
    if (span && span.textContent.trim() !== '') {
      drawn.push({element, rect: span.getBoundingClientRect(), text: true, over: false});
    }
  }
  for (const control of controls) {
    const rect = control.getBoundingClientRect();
    for (const {element, rect: seen, text, over} of drawn) {
      if (related(element, control) || !overlap(rect, seen) || !uncovered(element, seen)) continue;
      if (over || drawnAfter(control, element)) problems.push(`${describe(element)} is drawn over ${describe(control)}`);
      else if (text) problems.push(`the text of ${describe(element)} lies under ${describe(control)}`);
    }
  }
  return problems;
}

// The texts of the stage drawn smaller than `smallest` pixels: their font size through every scale above them.
function textsTooSmall(smallest) {
  const drawnScale = (element) => {
    let scale = 1;
    for (let inside = element; inside; inside = inside.parentElement) {
      const transform = getComputedStyle(inside).transform;
      if (transform !== 'none') {
        const {a, b, c, d} = new DOMMatrix(transform);
        scale *= Math.sqrt(Math.abs(a * d - b * c));
      }
    }
    return scale;
  };
  const problems = [];
  for (const span of document.querySelectorAll('#stage .text > span')) {
    if (span.textContent.trim() === '' || !span.checkVisibility({checkOpacity: true, checkVisibilityCSS: true})) continue;
    const size = parseFloat(getComputedStyle(span).fontSize) * drawnScale(span);
    if (size < smallest - 0.05) problems.push(`"${span.textContent}" of ${span.parentElement.dataset.name} is ${size.toFixed(1)} px`);
  }
  return problems;
}

// At phone size a text is read at 14 pixels or more.
const SMALLEST_TEXT = 14;

async function check(page, viewport, screenName) {
  await page.waitForTimeout(700);
  const problems = await page.evaluate(problemsOnPage, {smallestTarget: SMALLEST_TARGET, covers: COVERS});
  if (viewport === PHONE) problems.push(...await page.evaluate(textsTooSmall, SMALLEST_TEXT));
  assert.deepEqual(problems, [], `${screenName} at ${viewport.width} × ${viewport.height}`);
  if (viewport === PHONE) await screenshot(page, `screen-${screenName}`);
}


for (const viewport of [PHONE, DESKTOP]) {
  test(`every screen fits at ${viewport.width} × ${viewport.height}`, async () => {
    const {page, errors} = await openApp(app.browser, app.url, {viewport});
    await check(page, viewport, 'alege');
    await go(page, 'Settings');
    await check(page, viewport, 'setari');
    await go(page, 'Close');

    await go(page, 'Intelege');
    await check(page, viewport, 'mainmenu');
    for (const category of ['Romane', 'Ordinale', 'Ore', 'Date', 'Bani', 'Fractii']) await go(page, category);
    await check(page, viewport, 'mainmenu-toate');
    for (const category of ['Romane', 'Ordinale', 'Ore', 'Date', 'Bani', 'Fractii', 'Numere']) await go(page, category);
    await go(page, 'Start');
    await check(page, viewport, 'mainmenu-atentionare');
    await go(page, 'NoticeClose');
    await go(page, 'Numere');
    await go(page, 'Raise');  // the mode: read
    await go(page, 'Start');
    await check(page, viewport, 'intelege');
    await go(page, 'Back');

    await go(page, 'Back');
    await go(page, 'Scrie');
    await check(page, viewport, 'mainmenu-scrie');
    for (const category of ['Romane', 'Ore', 'Date', 'Bani']) await go(page, category);
    await go(page, 'Start');
    await check(page, viewport, 'scrie');
    await go(page, 'Layout');
    await check(page, viewport, 'scrie-romane');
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
}

// The first screen with a review of twelve items due, as the history stored on the device gives it, before
// and after the learner chooses it.
for (const viewport of [PHONE, DESKTOP]) {
  test(`the first screen with a review due fits at ${viewport.width} × ${viewport.height}`, async () => {
    const {context, page, errors} = await openApp(app.browser, app.url, {viewport});
    const items = WORDS.slice(1, 13).map((words, index) => `item\tNumere\t1\t0\t${index + 1}\t${words}\t${index + 1}\n`);
    await context.addInitScript((stored) => globalThis.localStorage.setItem('numerale.numerale.history', stored),
      `numerale-history 1\n${items.join('')}`);
    await page.reload();
    await page.waitForSelector('#loading', {state: 'detached'});
    assert.equal((await named(page, 'Recapitulare').textContent()).trim(), 'Recapitulare (12)');
    await check(page, viewport, 'alege-recapitulare');
    await go(page, 'Recapitulare', 300);
    assert.equal((await named(page, 'Subtitle').textContent()).trim(), 'Alege o activitate pentru recapitulare');
    await check(page, viewport, 'alege-recapitulare-aleasa');
    assert.deepEqual(errors, []);
  });
}

// The page's notice for a browser without recognition, over the speaking screen it is shown on.
for (const viewport of [PHONE, DESKTOP]) {
  test(`the speaking screen with the recognition notice fits at ${viewport.width} × ${viewport.height}`, async () => {
    const {page, errors} = await openApp(app.browser, app.url, {viewport, permissions: ['microphone'], recognition: false});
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

// The categories of the set-up screen with the longest texts, chosen at Hard.
async function chooseLongItems(page, categories) {
  for (const category of categories) {
    const row = page.locator(`[data-name="${category}Row"]`);
    if (category !== 'Numere') await tap(page, row.locator(`[data-name="${category}"]`));
    for (let raise = 0; raise < 2; ++raise) await tap(page, row.locator('[data-name="Raise"]'));
  }
  await page.waitForTimeout(300);
}

// Each activity with long items, turn after turn: their words in the titles, on the buttons and in the words'
// panel, then the summary and the chart.
test('every text of every screen is drawn at 14 pixels or more at phone size, long items included', async () => {
  const viewport = PHONE;
  const {page, errors} = await openApp(app.browser, app.url, {viewport, query: '?seed=11'});
  await go(page, 'Intelege');
  await chooseLongItems(page, ['Numere', 'Romane', 'Ordinale', 'Bani']);
  await go(page, 'Raise');  // the mode: read, with the words as the title
  await go(page, 'Start', 1500);
  for (let turn = 0; turn < 12 && !(await named(page, 'SummaryTitle').isVisible()); ++turn) {
    await check(page, viewport, `intelege-lung-${turn}`);
    await tap(page, page.locator('[data-name="Answers"] > button:not(.hidden):not([disabled])').first());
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
  await go(page, 'Raise');
  await go(page, 'Start', 1500);
  await check(page, viewport, 'scrie-lung');
  await go(page, 'Back');
  await go(page, 'Back');

  await go(page, 'Vorbeste');
  await chooseLongItems(page, ['Numere', 'Romane', 'Ordinale', 'Bani']);
  await go(page, 'Start', 1500);
  await go(page, 'Later');
  for (let turn = 0; turn < 12; ++turn) {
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
