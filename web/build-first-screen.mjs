// Writes the app's first screen into its page, so that the browser paints it before any script runs: the
// program's first snapshot in each language of the interface (PROGRAM, the build's numerale_first_screen),
// drawn by the page's own renderer (web/renderer.js, with web/keys.js) into a stand-in of the page's document,
// and written as HTML into a <template data-language="ro">, one a language, in place of the page's marker
// <!--first-screen-->. The page's inline script puts the learner's language's into the stage before the first
// paint, and the renderer takes its elements over once the program starts (NumeraleRenderer's
// adoptFirstScreen). A text is written at its own size, which the screens give room for, unless SIZES
// (web/first-screen-sizes.json: by language, a text and the size the page fits it to in Chromium, which
// tests/browser/first-screen.test.mjs checks) says it is drawn smaller; the page fits them again once it is
// idle, for browsers whose font draws them wider. The page's style sheet (app.css, beside it) goes into the
// page too, so that nothing but the page is asked for before its first paint.
//   node web/build-first-screen.mjs build/web/app/index.html build/web/numerale_first_screen.js \
//     web/first-screen-sizes.json web/keys.js web/renderer.js
import {execFileSync} from 'node:child_process';
import {readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';

const [page, program, sizesFile, ...scripts] = process.argv.slice(2);
if (!page || !program || !sizesFile || scripts.length === 0) {
  console.error('usage: node web/build-first-screen.mjs INDEX_HTML PROGRAM SIZES SCRIPT...');
  process.exit(2);
}
const MARKER = '<!--first-screen-->';
const STAGE = {width: 360, height: 640};
const sizes = JSON.parse(readFileSync(sizesFile, 'utf8'));
let fittedSizes = {};  // the language's, for the one drawn

// As much of a document as the renderer uses, serialised as the HTML parser would read it back.
class StandInElement {
  constructor(tag, namespace = null) {
    this.localName = tag;
    this.tagName = namespace ? tag : tag.toUpperCase();
    this.namespace = namespace;
    this.attributeMap = new Map();
    this.children = [];
    this.parentNode = null;
    this.text = '';
    const element = this;
    this.style = {
      order: [],
      values: new Map(),
      setProperty(name, value) {
        if (value === '' || value === null) {
          this.values.delete(name);
        } else {
          if (!this.values.has(name)) this.order.push(name);
          this.values.set(name, value);
        }
        this.order = this.order.filter((each) => this.values.has(each));
        element.writeStyle();
      },
    };
    this.dataset = new Proxy({}, {
      get: (target, key) => element.getAttribute(`data-${String(key)}`) ?? undefined,
      set: (target, key, value) => {
        element.setAttribute(`data-${String(key)}`, String(value));
        return true;
      },
    });
    const classes = () => (this.getAttribute('class') || '').split(' ').filter(Boolean);
    this.classList = {
      add: (name) => this.classList.toggle(name, true),
      contains: (name) => classes().includes(name),
      toggle: (name, on) => {
        const rest = classes().filter((each) => each !== name);
        this.setAttribute('class', (on ? [...rest, name] : rest).join(' '));
      },
      [Symbol.iterator]: () => classes()[Symbol.iterator](),
    };
  }
  writeStyle() {
    const text = this.style.order.map((name) => `${name}: ${this.style.values.get(name)};`).join(' ');
    if (text === '') this.removeAttribute('style');
    else this.setAttribute('style', text);
  }
  set className(value) {
    this.setAttribute('class', value);
  }
  set type(value) {
    this.setAttribute('type', value);
  }
  get tabIndex() {
    return Number(this.getAttribute('tabindex') ?? -1);
  }
  set tabIndex(value) {
    this.setAttribute('tabindex', String(value));
  }
  set inert(on) {
    if (on) this.setAttribute('inert', '');
    else this.removeAttribute('inert');
  }
  setAttribute(name, value) {
    this.attributeMap.set(name, String(value));
  }
  getAttribute(name) {
    return this.attributeMap.has(name) ? this.attributeMap.get(name) : null;
  }
  hasAttribute(name) {
    return this.attributeMap.has(name);
  }
  removeAttribute(name) {
    this.attributeMap.delete(name);
  }
  get isConnected() {
    let node = this;
    while (node.parentNode) node = node.parentNode;
    return node === stage;
  }
  get parentElement() {
    return this.parentNode;
  }
  get firstChild() {
    return this.children[0] || null;
  }
  get firstElementChild() {
    return this.firstChild;
  }
  get nextSibling() {
    const siblings = this.parentNode ? this.parentNode.children : [];
    return siblings[siblings.indexOf(this) + 1] || null;
  }
  get previousElementSibling() {
    const siblings = this.parentNode ? this.parentNode.children : [];
    return siblings[siblings.indexOf(this) - 1] || null;
  }
  set textContent(text) {
    this.children = [];
    this.text = String(text);
  }
  get textContent() {
    return this.text + this.children.map((child) => child.textContent).join('');
  }
  // Laid out as fitting, but for a text drawn larger than the size the table gives it.
  get scrollWidth() {
    const fitted = fittedSizes[this.text];
    return fitted !== undefined && parseFloat(this.style.values.get('font-size')) > fitted ? Infinity : 0;
  }
  get scrollHeight() {
    return 0;
  }
  insertBefore(child, next) {
    child.remove();
    const at = next ? this.children.indexOf(next) : -1;
    if (at < 0) this.children.push(child);
    else this.children.splice(at, 0, child);
    child.parentNode = this;
    return child;
  }
  appendChild(child) {
    return this.insertBefore(child, null);
  }
  remove() {
    if (!this.parentNode) return;
    this.parentNode.children.splice(this.parentNode.children.indexOf(this), 1);
    this.parentNode = null;
  }
  descendants() {
    return this.children.flatMap((child) => [child, ...child.descendants()]);
  }
  // The selectors the renderer asks for: classes, attributes and `:not(.class)`, each part of one element.
  matches(selector) {
    return selector.split(',').some((one) => {
      const parts = one.trim().match(/:not\(\.[\w-]+\)|\.[\w-]+|\[[\w-]+(="[^"]*")?\]|^[\w-]+/g) || [];
      return parts.every((part) => {
        if (part.startsWith(':not(')) return !this.classList.contains(part.slice(6, -1));
        if (part.startsWith('.')) return this.classList.contains(part.slice(1));
        if (part.startsWith('[')) {
          const [name, value] = part.slice(1, -1).split('=');
          return value === undefined ? this.hasAttribute(name) : this.getAttribute(name) === value.slice(1, -1);
        }
        return this.localName === part;
      });
    });
  }
  querySelector(selector) {
    return this.descendants().find((element) => element.matches(selector)) || null;
  }
  querySelectorAll(selector) {
    return this.descendants().filter((element) => element.matches(selector));
  }
  closest(selector) {
    for (let element = this; element; element = element.parentNode) {
      if (element.matches(selector)) return element;
    }
    return null;
  }
  compareDocumentPosition(other) {
    const order = stage.descendants();
    return order.indexOf(other) > order.indexOf(this) ? 4 : 2;
  }
  focus() {}
  get outerHTML() {
    const escape = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
    const attributes = [...this.attributeMap].map(([name, value]) =>
      (value === '' ? ` ${name}` : ` ${name}="${escape(value).replaceAll('"', '&quot;')}"`)).join('');
    const inside = escape(this.text) + this.children.map((child) => child.outerHTML).join('');
    return `<${this.localName}${attributes}>${inside}</${this.localName}>`;
  }
}

const stage = new StandInElement('main');
const standIns = {
  document: {
    createElement: (tag) => new StandInElement(tag),
    createElementNS: (namespace, tag) => new StandInElement(tag, namespace),
    activeElement: null,
  },
  Node: {DOCUMENT_POSITION_FOLLOWING: 4},
  performance: {now: () => 0},
  console,
};
const context = vm.createContext(standIns);
standIns.globalThis = context;
for (const script of scripts) vm.runInContext(readFileSync(script, 'utf8'), context, {filename: script});

const command = program.endsWith('.js') ? [process.execPath, ['--no-experimental-fetch', program]] : [program, []];
const screens = execFileSync(command[0], command[1], {encoding: 'utf8'}).trim().split('\n').map((line) => {
  const {language, changes} = JSON.parse(line);
  fittedSizes = sizes[language] || {};
  stage.children = [];
  const renderer = new context.NumeraleRenderer(stage, STAGE, () => {}, () => ({width: 0, height: 0}));
  renderer.apply({moved: [], removed: [], ...changes}, true);
  const html = stage.children.map((child) => child.outerHTML).join('');
  return `<template data-language="${language}">${html}</template>`;
});

const STYLE_SHEET = '<link rel="stylesheet" href="app.css">';
const html = readFileSync(page, 'utf8');
for (const expected of [MARKER, STYLE_SHEET]) {
  if (!html.includes(expected)) {
    console.error(`build-first-screen: ${page} has no ${expected}`);
    process.exit(1);
  }
}
const style = readFileSync(path.join(path.dirname(page), 'app.css'), 'utf8');
writeFileSync(page, html.replace(MARKER, () => screens.join('\n')).replace(STYLE_SHEET, () => `<style>\n${style}</style>`));
