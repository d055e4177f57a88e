// What a learner would find wrong with the layout of the page as it is now, shared by the layout tests: no
// text overflows its box or lies under a control, nothing drawn over a control that the learner can reach
// hides it, no two such controls overlap, every touch target is at least 48 pixels, and at phone size no text
// is drawn below 14 pixels. A screenshot of each screen checked at phone size goes to build/screenshots.
import assert from 'node:assert/strict';

import {PHONE, romanianCaptions, screenshot, showCategory, tap} from './support.mjs';

const SMALLEST_TARGET = 48;
// Panels that cover what lies beneath them while they are shown.
const COVERS = ['Stats', 'ChartPanel', 'MistakesPanel', 'Notice', 'SettingsPanel', 'MicrophoneDialog', 'HistoryNotice',
  'FadePanel'];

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
  const controls = Array.from(document.querySelectorAll('#stage button.node:not([aria-disabled="true"]), #stage [role="slider"]'))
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

// In a language other than Romanian, the interface also says nothing in Romanian but the items and answers.
export async function check(page, viewport, screenName, language = 'ro') {
  await page.waitForTimeout(700);
  const problems = await page.evaluate(problemsOnPage, {smallestTarget: SMALLEST_TARGET, covers: COVERS});
  if (viewport === PHONE) problems.push(...await page.evaluate(textsTooSmall, SMALLEST_TEXT));
  problems.push(...(await romanianCaptions(page, language)).map((text) => `"${text}" is Romanian`));
  assert.deepEqual(problems, [], `${screenName} at ${viewport.width} × ${viewport.height} in "${language}"`);
  if (viewport === PHONE) await screenshot(page, `screen-${screenName}${language === 'ro' ? '' : `-${language}`}`);
}


// The categories of the set-up screen with the longest texts, chosen at Hard, whatever the set-up remembered.
export async function chooseLongItems(page, categories) {
  for (const category of categories) {
    await showCategory(page, category);
    const row = page.locator(`[data-name="${category}Row"]`);
    const toggle = row.locator(`[data-name="${category}"]`);
    if (await toggle.getAttribute('aria-checked') !== 'true') {
      await tap(page, toggle);
      await page.waitForTimeout(500);  // its options open
    }
    const raise = row.locator('[data-name="Raise"]:not(.hidden)');
    while (await raise.count() > 0) {
      await tap(page, raise);
      await page.waitForTimeout(100);
    }
  }
  await page.waitForTimeout(300);
}
