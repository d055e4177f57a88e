'use strict';

// Draws the engine's objects as page elements: each shown object is an element placed inside its parent's
// element, in the order of its place among its siblings. Buttons are real buttons and texts real text, so
// that screen readers and tests read them; objects scaled to zero or fully transparent are hidden from both.
// Only what changed arrives each frame: whole nodes that are new or different, the map and opacity of those
// that only moved, turned or faded, and the ids that went.
// A new screen that comes under a full, opaque cover is drawn over the next frames rather than in the one that
// built it, so that no frame does it all: in that frame the old screen goes and the new cover comes; in the
// next ones, the new screen's elements are made off the page and their texts measured, as many a frame as fit
// in a few milliseconds; in the ones after, they are put in place under the cover in the same way, a few at a
// time, each few laid out at once. The changes of the frames between wait for them, in order: the page only
// ever shows what the app showed, with the cover a few frames longer.
// For screen readers and the keyboard: a new screen, once drawn, is announced and its heading (level 1) takes
// the focus; a dialog that comes over the whole stage takes it too, and gives it back to what had it when it
// goes; a control the app makes not interactable says so but keeps the focus it has.
(() => {
  const SVG = 'http://www.w3.org/2000/svg';

  // Pictures drawn as vector shapes in a 100 × 100 box, filled with the object's colour.
  const PICTURES = {
    heart: 'M50 88 C20 66 6 48 6 30 C6 16 17 6 30 6 C39 6 46 11 50 18 C54 11 61 6 70 6 C83 6 94 16 94 30 ' +
      'C94 48 80 66 50 88 Z',
    star: 'M50 4 L62 36 L96 37 L69 58 L79 92 L50 72 L21 92 L31 58 L4 37 L38 36 Z',
    speaker: 'M10 36 H30 L56 14 V86 L30 64 H10 Z M66 30 C76 38 76 62 66 70 L72 76 C86 64 86 36 72 24 Z ' +
      'M76 14 C96 30 96 70 76 86 L82 92 C106 72 106 28 82 8 Z',
    microphone: 'M50 8 C41 8 35 15 35 24 V50 C35 59 41 66 50 66 C59 66 65 59 65 50 V24 C65 15 59 8 50 8 Z ' +
      'M24 46 H31 V50 C31 61 39 70 50 70 C61 70 69 61 69 50 V46 H76 V50 C76 63 67 74 54 76 V86 H68 V94 ' +
      'H32 V86 H46 V76 C33 74 24 63 24 50 Z',
    back: 'M62 12 L24 50 L62 88 L72 78 L44 50 L72 22 Z',
    check: 'M12 52 L24 40 L42 58 L78 20 L90 32 L42 82 Z',
    cross: 'M20 10 L50 40 L80 10 L90 20 L60 50 L90 80 L80 90 L50 60 L20 90 L10 80 L40 50 L10 20 Z',
    gear: 'M44 4 H56 L59 16 L68 20 L79 13 L87 21 L80 32 L84 41 L96 44 V56 L84 59 L80 68 L87 79 L79 87 ' +
      'L68 80 L59 84 L56 96 H44 L41 84 L32 80 L21 87 L13 79 L20 68 L16 59 L4 56 V44 L16 41 L20 32 L13 21 ' +
      'L21 13 L32 20 L41 16 Z M50 34 A16 16 0 1 0 50.01 34 Z',
    play: 'M28 12 L84 50 L28 88 Z',
    up: 'M50 18 L90 66 H10 Z',
    down: 'M10 34 H90 L50 82 Z',
    eraser: 'M38 20 H90 V80 H38 L8 50 Z M50 36 L44 42 L52 50 L44 58 L50 64 L58 56 L66 64 L72 58 L64 50 ' +
      'L72 42 L66 36 L58 44 Z',
    chart: 'M10 88 H90 V94 H10 Z M16 56 H32 V84 H16 Z M42 30 H58 V84 H42 Z M68 44 H84 V84 H68 Z',
    refresh: 'M50 10 A40 40 0 1 0 90 50 H78 A28 28 0 1 1 70 30 L58 42 H92 V8 L80 20 A40 40 0 0 0 50 10 Z',
    home: 'M50 8 L94 46 H80 V92 H58 V64 H42 V92 H20 V46 H6 Z',
    book: 'M10 16 C26 12 40 14 48 22 V90 C40 82 26 80 10 84 Z M90 16 C74 12 60 14 52 22 V90 C60 82 74 80 90 84 Z',
    pencil: 'M70 6 L94 30 L36 88 L8 94 L14 66 Z',
    sun: 'M50 28 A22 22 0 1 0 50.01 28 Z M46 2 H54 V18 H46 Z M46 82 H54 V98 H46 Z M2 46 H18 V54 H2 Z ' +
      'M82 46 H98 V54 H82 Z M14 20 L20 14 L31 25 L25 31 Z M69 75 L75 69 L86 80 L80 86 Z M14 80 L25 69 ' +
      'L31 75 L20 86 Z M69 25 L80 14 L86 20 L75 31 Z',
    ring: 'M50 2 A48 48 0 1 0 50.01 2 Z M50 12 A38 38 0 1 1 49.99 12 Z',
    file: 'M18 4 H62 L86 28 V96 H18 Z M60 10 V30 H80 Z M30 44 H74 V52 H30 Z M30 60 H74 V68 H30 Z ' +
      'M30 76 H62 V84 H30 Z',
  };

  function css([r, g, b, a]) {
    const byte = (v) => Math.round(Math.min(Math.max(v, 0), 1) * 255);
    return `rgba(${byte(r)}, ${byte(g)}, ${byte(b)}, ${Math.min(Math.max(a, 0), 1)})`;
  }

  // Affine maps as [a, b, c, d, e, f]: (x, y) -> (a x + c y + e, b x + d y + f).
  function determinant(m) {
    return m[0] * m[3] - m[1] * m[2];
  }
  // The map `inner` seen from inside `outer`'s box: outer undone, then inner.
  function within(outer, inner) {
    const det = determinant(outer);
    const [a, b, c, d, e, f] = outer;
    const [a2, b2, c2, d2, e2, f2] = inner;
    const x = e2 - e;
    const y = f2 - f;
    return [(d * a2 - c * b2) / det, (a * b2 - b * a2) / det, (d * c2 - c * d2) / det, (a * d2 - b * c2) / det,
      (d * x - c * y) / det, (a * y - b * x) / det];
  }
  // As CSS writes it, to four decimals.
  const rounded = (v) => Math.round(v * 10000) / 10000;
  const matrixText = (m) =>
    `matrix(${rounded(m[0])},${rounded(m[1])},${rounded(m[2])},${rounded(m[3])},${rounded(m[4])},${rounded(m[5])})`;
  const SMALLEST_FITTED_FONT = 14;  // in the units of the text's box
  const SINGULAR = 1e-9;
  // Fewer new nodes than a screen has are drawn at once, covered or not.
  const HELD_SCREEN_NODES = 16;
  // What one step of a new screen's drawing under its cover may take on the page's clock, making its nodes off
  // the page or putting them on it: a slower phone takes more steps (frames, or tasks as the app starts)
  // rather than longer ones. Each step takes at least one node.
  const HELD_STEP_MS = 4;

  const singular = (m) => Math.abs(determinant(m)) <= SINGULAR;

  // The rounding of a filled box's corners, as CSS writes it.
  function cornerRadius(shape, w, h) {
    if (shape === 'circle') return '50%';
    if (shape === 'pill') return `${Math.min(w, h) / 2}px`;
    if (shape === 'rounded') return `${Math.min(14, Math.min(w, h) / 2)}px`;
    return '0';
  }

  // Whether the box of `node` (its map m from (0, 0)-(w, h) onto the stage) reaches every edge of a stage of
  // `size`.
  function coversStage(node, size) {
    const {m: [a, b, c, d, e, f], w, h} = node;
    const xs = [e, a * w + e, c * h + e, a * w + c * h + e];
    const ys = [f, b * w + f, d * h + f, b * w + d * h + f];
    return Math.min(...xs) <= 0.5 && Math.min(...ys) <= 0.5 && Math.max(...xs) >= size.width - 0.5 &&
      Math.max(...ys) >= size.height - 0.5;
  }

  // Whether nothing drawn under `node` shows through it: a box filled to its corners with an opaque colour.
  function opaque(node) {
    const image = node.image;
    return node.opacity >= 1 && image !== undefined && !PICTURES[image.shape] && image.color[3] >= 1 &&
      cornerRadius(image.shape, node.w, node.h) === '0';
  }

  // A control that the object says is a picture (a summary's star) is drawn as one: a button is no image.
  function kindOf(node) {
    return node.role === 'img' ? 'box' : node.control || 'box';
  }

  // What the renderer last wrote on an element, so that it writes only what differs: a frame touches the
  // page only where the app changed.
  class Written {
    constructor(element) {
      this.element = element;
      this.styles = new Map();
      this.attributes = new Map();
      this.properties = new Map();
      this.classes = new Map();
    }
    // '' for what the style sheet gives: a new element has no inline style.
    style(name, value) {
      if ((this.styles.get(name) ?? '') === value) return;
      this.styles.set(name, value);
      this.element.style.setProperty(name, value);
    }
    // No attribute for `null`; true when it changed.
    attribute(name, value) {
      if ((this.attributes.get(name) ?? null) === value) return false;
      this.attributes.set(name, value);
      if (value === null) this.element.removeAttribute(name);
      else this.element.setAttribute(name, value);
      return true;
    }
    property(name, value) {
      if (this.properties.get(name) === value) return;
      this.properties.set(name, value);
      this.element[name] = value;
    }
    flag(className, on) {
      if ((this.classes.get(className) ?? false) === on) return;
      this.classes.set(className, on);
      this.element.classList.toggle(className, on);
    }
  }

  function createElement(kind) {
    let element;
    if (kind === 'button' || kind === 'toggle') {
      element = document.createElement('button');
      element.type = 'button';
    } else {
      element = document.createElement('div');
      if (kind === 'slider') {
        element.setAttribute('role', 'slider');
        element.innerHTML = '<div class="slider-track"><div class="slider-fill"></div>' +
          '<div class="slider-thumb"></div></div>';
      }
    }
    element.classList.add('node');
    return element;
  }

  function newEntry(id, kind) {
    const entry = {id, node: null, parent: null, children: new Set(), shown: false};
    setElement(entry, kind, createElement(kind));
    return entry;
  }

  function setElement(entry, kind, element) {
    entry.kind = kind;
    entry.element = element;
    entry.written = new Written(element);
    entry.shape = undefined;
    entry.span = undefined;
    entry.text = undefined;
    if (kind === 'slider') {
      entry.fill = new Written(element.querySelector('.slider-fill'));
      entry.thumb = new Written(element.querySelector('.slider-thumb'));
    }
  }

  const sameMap = (a, b) => a.every((value, i) => value === b[i]);

  // Plain values, arrays and objects, compared through.
  function same(a, b) {
    if (a === b) return true;
    if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return false;
    const keys = Object.keys(a);
    return keys.length === Object.keys(b).length && keys.every((key) => same(a[key], b[key]));
  }

  // Whether a node moved, turned or faded and nothing else of it changed: most of what changes frame by frame.
  function onlyPlacementChanged(before, node) {
    const keys = Object.keys(node);
    if (keys.length !== Object.keys(before).length) return false;
    for (const key of keys) {
      if (key !== 'm' && key !== 'opacity' && !same(before[key], node[key])) return false;
    }
    return true;
  }

  class NumeraleRenderer {
    // `size` is the stage's own, in page pixels; `announce(text, language)` tells screen readers a text that
    // has just been shown (in `language` when it is not the page's); `measure(text, fontSize, wrapWidth, bold)` gives a text's {width, height} as the page
    // draws it, without laying the page out.
    constructor(stage, size, announce, measure) {
      this.stage = stage;
      this.size = size;
      this.announce = announce;
      this.measure = measure;
      this.entries = new Map();
      this.roots = new Set();  // the entries drawn on the stage itself
      this.toFit = new Set();
      this.fitted = new Map();  // entry -> its text's size, measured off the page, to be checked on it
      this.shutOut = new Set();  // the elements made inert by the latest cover
      this.dialogs = [];  // the dialogs over the stage, the latest last, each with what had the focus before it
      this.titleCame = false;  // a new screen's title came with the changes drawn
      this.titleToFocus = null;  // to take the focus once no cover shuts it out
      this.coverMayHaveChanged = false;
      this.controlsMayHaveChanged = false;
      this.held = null;  // the changes of a covered screen change and of the frames since, oldest first
      // How far through the nodes of the held screen change its elements are made, and put on the page.
      this.making = 0;
      this.placing = 0;
      this.offPage = false;  // while they are made: nothing goes onto the page
    }

    // A frame's changes, drawn as the page shows them; with `whole`, everything held is drawn with them.
    // True when elements came or went, or a control's key changed: what the page's controls are may differ.
    apply(changes, whole = false) {
      if (this.held) {
        this.held.push(changes);
        return this.advance(whole);
      }
      if (changes.changed.length === 0 && changes.removed.length === 0) return this.placeMoved(changes.moved);
      const cover = whole ? null : this.newCoverOf(changes);
      if (!cover) return this.draw([changes], false);
      this.held = [changes];
      this.making = 0;
      this.placing = 0;
      this.draw([{changed: cover, moved: [], removed: changes.removed}], false);
      return false;  // told once the new screen is on the page
    }

    // A frame that changed nothing: what is held takes its next step.
    advance(whole = false) {
      if (!this.held) return false;
      const held = this.held;
      const nodes = held[0].changed;
      if (!whole && this.making < nodes.length) {
        this.makeOffPage(nodes);
        return false;
      }
      if (!whole) this.putOnPage(nodes);
      if (!whole && this.placing < nodes.length) return false;
      this.held = null;
      held[0] = {...held[0], changed: nodes.slice(this.placing)};
      return this.draw(held, true);
    }

    // A new screen, once on the page, is announced by its title, which takes the focus as soon as no cover
    // shuts it out (the fade that uncovers the screen): a screen reader starts there.
    screenCame() {
      const title = this.stage.querySelector('[role="heading"][aria-level="1"]:not(.hidden)');
      if (!title) return;
      this.announce(title.textContent);
      title.tabIndex = -1;
      this.titleToFocus = title;
      this.focusTitle();
    }

    focusTitle() {
      const title = this.titleToFocus;
      if (!title || title.closest('[inert]')) return;
      this.titleToFocus = null;
      if (title.isConnected) title.focus({preventScroll: true});
    }

    // Whether a new screen is still being drawn.
    get drawing() {
      return this.held !== null;
    }

    // Every write first, then the texts fitted, whose check reads the page's layout once for all of them.
    draw(changesInOrder, controlsChanged) {
      this.controlsMayHaveChanged = controlsChanged;
      for (const changes of changesInOrder) {
        for (const node of changes.changed) this.upsert(node);
        for (const placement of changes.moved) this.moveTo(placement);
        for (const id of changes.removed) this.remove(id);
      }
      return this.finishDrawing();
    }

    finishDrawing() {
      this.shutOutIfCoverChanged();
      this.fitTexts();
      if (this.titleCame && !this.held) {
        this.titleCame = false;
        this.screenCame();
      }
      return this.controlsMayHaveChanged;
    }

    // What most frames change: nodes moved, turned or faded, and nothing else, so that no element comes or
    // goes and no text changes. Each is placed anew, and nothing else is looked at.
    placeMoved(placements) {
      this.controlsMayHaveChanged = false;
      for (const placement of placements) this.moveTo(placement);
      this.shutOutIfCoverChanged();
      return this.controlsMayHaveChanged;
    }

    shutOutIfCoverChanged() {
      if (this.coverMayHaveChanged) this.shutOutCovered();
      this.coverMayHaveChanged = false;
    }

    // The elements of the next new nodes, described, and their texts measured (each in the step's time, since
    // a text at a size the page has not drawn yet is slow to measure); none goes in its place yet.
    makeOffPage(nodes) {
      this.offPage = true;
      const until = performance.now() + HELD_STEP_MS;
      while (this.making < nodes.length) {
        const node = nodes[this.making];
        this.making += 1;
        if (this.entries.has(node.id)) continue;
        this.upsert(node);
        this.fitTexts();
        if (performance.now() >= until) break;
      }
      this.offPage = false;
    }

    // The next nodes made off the page, each into its place on it, under the cover, a few at a time: the
    // page's layout is read once for each few, to fit their texts, and the step ends once its time is up, the
    // layout's included (laying out a screen's texts the first time takes the page longer than placing them).
    putOnPage(nodes) {
      const until = performance.now() + HELD_STEP_MS;
      do {
        const fewUntil = Math.min(until, performance.now() + HELD_STEP_MS / 4);
        while (this.placing < nodes.length) {
          this.upsert(nodes[this.placing]);
          this.placing += 1;
          if (performance.now() >= fewUntil) break;
        }
        this.finishDrawing();
      } while (this.placing < nodes.length && performance.now() < until);
    }

    // For changes that bring a screen of new nodes whose last node, drawn over all the others, is a new
    // cover of the whole stage through which nothing shows: that node and its ancestors, root first; else
    // null. The ancestors are new, shown, and clip nothing (no text), and no root that stays is drawn over
    // theirs.
    newCoverOf(changes) {
      const nodes = changes.changed;
      const last = nodes[nodes.length - 1];
      if (!last || !last.blocks || !opaque(last) || !coversStage(last, this.size)) return null;
      let fresh = 0;
      for (const node of nodes) {
        if (!this.entries.has(node.id)) fresh += 1;
      }
      if (fresh < HELD_SCREEN_NODES) return null;
      const byId = new Map(nodes.map((node) => [node.id, node]));
      const path = [last];
      for (let above = byId.get(last.parent); above; above = byId.get(above.parent)) path.unshift(above);
      const root = path[0];
      if (root.parent || path.some((node) => this.entries.has(node.id) || singular(node.m) || node.opacity <= 0 ||
          (node !== last && node.text !== undefined))) {
        return null;
      }
      const removed = new Set(changes.removed);
      for (const stays of this.roots) {
        if (!removed.has(stays.id) && stays.node.index > root.index) return null;
      }
      return path;
    }

    // What lies under a panel that covers the whole stage cannot be tapped; it cannot be reached by the
    // keyboard or a screen reader either.
    shutOutCovered() {
      let cover = null;
      for (const entry of this.entries.values()) {
        if (entry.node.blocks && entry.shown && coversStage(entry.node, this.size) &&
            (!cover || (cover.element.compareDocumentPosition(entry.element) & Node.DOCUMENT_POSITION_FOLLOWING))) {
          cover = entry;
        }
      }
      const shutOut = new Set();
      for (let inside = cover ? cover.element : null; inside && inside !== this.stage; inside = inside.parentElement) {
        for (let before = inside.previousElementSibling; before; before = before.previousElementSibling) {
          if (before.classList.contains('node')) shutOut.add(before);
        }
      }
      for (const element of this.shutOut) {
        if (!shutOut.has(element)) element.inert = false;
      }
      for (const element of shutOut) {
        if (!this.shutOut.has(element)) element.inert = true;
      }
      if (shutOut.size !== this.shutOut.size) this.controlsMayHaveChanged = true;
      this.shutOut = shutOut;
      this.focusDialog(cover && cover.element.getAttribute('role') === 'dialog' ? cover.element : null);
      this.focusTitle();
    }

    // A dialog over the stage takes the focus from what had it, which gets it back when the dialog goes (a
    // dialog over another one too: the list over the summary gives it back to the summary's control).
    focusDialog(dialog) {
      const top = this.dialogs.at(-1);
      if ((top ? top.dialog : null) === dialog) return;
      const below = this.dialogs.findIndex((entry) => entry.dialog === dialog);
      if (dialog && below < 0) {
        this.dialogs.push({dialog, opener: document.activeElement});
        dialog.tabIndex = -1;
        dialog.focus({preventScroll: true});
        return;
      }
      const gone = this.dialogs.splice(below + 1);
      const opener = gone.length > 0 ? gone[0].opener : null;
      if (opener && opener.isConnected && !opener.closest('[inert], .hidden')) opener.focus({preventScroll: true});
    }

    upsert(node) {
      let entry = this.entries.get(node.id);
      if (entry && entry.node && entry.element.isConnected && onlyPlacementChanged(entry.node, node)) {
        this.move(entry, node);
        return;
      }
      const kind = kindOf(node);
      if (!entry) {
        entry = newEntry(node.id, kind);
        this.entries.set(node.id, entry);
        this.controlsMayHaveChanged = true;
        if (node.role === 'heading' && node.level === 1) this.titleCame = true;
      } else if (entry.kind !== kind) {
        this.replaceElement(entry, kind);
      }
      const before = entry.node;
      entry.node = node;
      const written = entry.written;
      written.attribute('data-name', node.name);
      written.attribute('data-id', node.id);
      const placed = this.place(entry, before);
      this.describe(entry, before);
      const moved = !before || !sameMap(before.m, node.m) || before.opacity !== node.opacity;
      if (moved || placed || before.w !== node.w || before.h !== node.h) this.position(entry);
      if (moved) {
        for (const child of entry.children) this.position(child);
      }
      // A cover that appears, goes or moves, and any element that comes before one, change what it shuts out.
      if (placed || node.blocks || (before && before.blocks)) this.coverMayHaveChanged = true;
    }

    // What describes it is as it was: only its box and those of its children are placed anew.
    move(entry, node) {
      const before = entry.node;
      entry.node = node;
      if (!sameMap(before.m, node.m) || before.opacity !== node.opacity) this.placeAnew(entry);
    }

    // A node that the app says only moved, turned or faded, by its map and opacity alone.
    moveTo({id, m, opacity}) {
      const entry = this.entries.get(id);
      if (!entry) return;
      entry.node.m = m;
      entry.node.opacity = opacity;
      this.placeAnew(entry);
    }

    placeAnew(entry) {
      this.position(entry);
      for (const child of entry.children) this.position(child);
      if (entry.node.blocks) this.coverMayHaveChanged = true;
    }

    remove(id) {
      const entry = this.entries.get(id);
      if (!entry) return;
      this.entries.delete(id);
      this.siblingsOf(entry.parent).delete(entry);
      entry.element.remove();
      this.coverMayHaveChanged = true;
      this.controlsMayHaveChanged = true;
    }

    replaceElement(entry, kind) {
      const previous = entry.element;
      setElement(entry, kind, createElement(kind));
      for (const child of entry.children) entry.element.appendChild(child.element);
      previous.replaceWith(entry.element);
      entry.node = null;  // everything of it is drawn anew
      this.coverMayHaveChanged = true;
      this.controlsMayHaveChanged = true;
    }

    siblingsOf(parent) {
      return parent ? parent.children : this.roots;
    }

    // Inside the parent's element, before the sibling whose place comes next after its own; true when the
    // element moved. While elements are made off the page, each waits for a later draw to be put in place.
    place(entry, before) {
      const parent = entry.node.parent ? this.entries.get(entry.node.parent) || null : null;
      if (entry.parent !== parent || !before) {
        this.siblingsOf(entry.parent).delete(entry);
        this.siblingsOf(parent).add(entry);
        entry.parent = parent;
      } else if (before.index === entry.node.index && entry.element.isConnected) {
        return false;
      }
      const container = parent ? parent.element : this.stage;
      if (this.offPage) return false;
      let next = null;
      for (const sibling of this.siblingsOf(parent)) {
        if (sibling !== entry && sibling.element.parentNode === container && sibling.node.index > entry.node.index &&
            (!next || sibling.node.index < next.node.index)) {
          next = sibling;
        }
      }
      const nextElement = next ? next.element : null;
      if (entry.element.parentNode === container && entry.element.nextSibling === nextElement) return false;
      container.insertBefore(entry.element, nextElement);
      return true;
    }

    // Its box within its parent's: the parent's map undone, then its own.
    position(entry) {
      const node = entry.node;
      const parent = entry.parent ? entry.parent.node : null;
      const shown = !singular(node.m) && node.opacity > 0 && (!parent || !singular(parent.m));
      const written = entry.written;
      written.flag('hidden', !shown);
      written.attribute('aria-hidden', shown ? null : 'true');
      const appeared = shown && !entry.shown;
      if (shown !== entry.shown && node.blocks) this.coverMayHaveChanged = true;
      if (shown !== entry.shown && node.key) this.controlsMayHaveChanged = true;
      entry.shown = shown;
      if (appeared && node.announce && node.text) this.announce(node.text, node.lang);
      // Sized even while hidden: a text is fitted to its box when it changes, often before its box grows.
      written.style('width', `${node.w}px`);
      written.style('height', `${node.h}px`);
      if (!shown) return;
      written.style('transform', matrixText(parent ? within(parent.m, node.m) : node.m));
      const parentOpacity = parent ? parent.opacity : 1;
      const opacity = parentOpacity > 0 ? Math.min(1, node.opacity / parentOpacity) : 0;
      written.style('opacity', opacity === 1 ? '' : String(opacity));
    }

    describe(entry, before) {
      const node = entry.node;
      if (node.image) {
        this.drawImage(entry);
      } else {
        if (entry.shape) {
          entry.shape.remove();
          entry.shape = undefined;
        }
        entry.written.style('background', '');
      }
      if (node.text !== undefined) {
        this.drawText(entry, before);
      } else if (entry.span) {
        entry.span.remove();
        entry.span = undefined;
        entry.text = undefined;
        entry.written.flag('text', false);
      }
      this.describeControl(entry);
    }

    drawImage(entry) {
      const {color, shape} = entry.node.image;
      const written = entry.written;
      const picture = PICTURES[shape];
      if (!picture) {
        if (entry.shape) {
          entry.shape.remove();
          entry.shape = undefined;
        }
        written.style('background', css(color));
        written.style('border-radius', cornerRadius(shape, entry.node.w, entry.node.h));
        return;
      }
      written.style('background', '');
      if (!entry.shape || entry.shape.element.dataset.picture !== shape) {
        if (entry.shape) entry.shape.element.remove();
        const svg = document.createElementNS(SVG, 'svg');
        svg.setAttribute('viewBox', '0 0 100 100');
        svg.setAttribute('class', 'shape');
        svg.setAttribute('aria-hidden', 'true');
        svg.setAttribute('focusable', 'false');
        const path = document.createElementNS(SVG, 'path');
        path.setAttribute('d', picture);
        path.setAttribute('fill-rule', 'evenodd');
        svg.appendChild(path);
        svg.dataset.picture = shape;
        entry.element.insertBefore(svg, entry.element.firstChild);
        entry.shape = {element: svg, path: new Written(path), remove: () => svg.remove()};
      }
      entry.shape.path.attribute('fill', css(color));
    }

    // The text as text, never as markup: what a recogniser heard shows as it was heard.
    drawText(entry, before) {
      const node = entry.node;
      const written = entry.written;
      written.flag('text', true);
      if (!entry.span) {
        const span = document.createElement('span');
        entry.element.insertBefore(span, entry.shape ? entry.shape.element.nextSibling : entry.element.firstChild);
        entry.span = new Written(span);
      }
      const span = entry.span;
      if (entry.text !== node.text) {
        span.element.textContent = node.text;
        entry.text = node.text;
        if (node.announce && entry.shown && node.text) this.announce(node.text, node.lang);
      }
      // Centred on one line unless it says otherwise, as the style sheet draws a text.
      written.style('justify-content', {left: 'flex-start', centre: '', right: 'flex-end'}[node.align]);
      written.style('align-items', {top: 'flex-start', middle: '', bottom: 'flex-end'}[node.valign]);
      span.style('text-align', {left: 'left', centre: '', right: 'right'}[node.align]);
      span.style('white-space', node.wrap ? 'pre-wrap' : '');
      span.style('font-weight', node.bold ? 'bold' : '');
      // An item, an answer, the words shown: read with a Romanian voice whatever the page's language.
      span.attribute('lang', node.lang || null);
      span.style('color', css(node.textColor));
      const textChanged = !before || before.text !== node.text || before.font !== node.font ||
        before.w !== node.w || before.h !== node.h || before.wrap !== node.wrap || before.bold !== node.bold ||
        before.fit !== node.fit;
      if (textChanged) {
        if (node.fit) this.toFit.add(entry);
        else span.style('font-size', `${node.font}px`);
      }
      written.attribute('data-fit', node.fit ? 'shrink' : 'clip');
    }

    // A text that does not fit its box is drawn smaller rather than overflow: down to half its size, and
    // never below what a learner reads at ease, which the screens give their longest texts room for. Each
    // size is first measured off the page; then the page's own layout, read once for all the texts after
    // every write that reaches the page, has the last word at the margin, where a smaller size still follows
    // until it fits.
    fitTexts() {
      for (const entry of this.toFit) {
        if (!entry.span || this.entries.get(entry.id) !== entry) continue;  // gone in the same changes
        const node = entry.node;
        const smallest = Math.min(node.font, Math.max(node.font / 2, SMALLEST_FITTED_FONT));
        const fitted = {entry, smallest, size: node.font, attempts: 0};
        // Measured at its own size, which the page sets up to draw it anyway, and scaled: a text's width
        // grows in proportion to its size, while each size of a font takes time to set up.
        const fits = (size) => {
          const scale = size / node.font;
          const measured = this.measure(node.text, node.font, node.wrap ? node.w / scale : 0, node.bold);
          return measured.width * scale <= node.w + 1 && measured.height * scale <= node.h + 0.5;
        };
        while (fitted.attempts < 12 && !fits(fitted.size) && fitted.size > smallest) smaller(fitted);
        entry.span.style('font-size', `${fitted.size}px`);
        this.fitted.set(entry, fitted);
      }
      this.toFit.clear();
      if (this.offPage) return;
      let fitting = [];
      for (const [entry, fitted] of this.fitted) {
        if (entry.element.isConnected) fitting.push(fitted);
      }
      this.fitted.clear();
      while (fitting.length > 0) {
        const overflowing = fitting.filter(({entry}) => !fitsOnPage(entry));
        fitting = overflowing.filter((fitted) => fitted.attempts < 12 && fitted.size > fitted.smallest);
        for (const fitted of fitting) {
          smaller(fitted);
          fitted.entry.span.style('font-size', `${fitted.size}px`);
        }
      }
    }

    // Its role, name and key as the object says them to screen readers, and its control's state.
    describeControl(entry) {
      const node = entry.node;
      const written = entry.written;
      if (node.role) written.attribute('role', node.role);
      written.attribute('aria-level', node.level ? String(node.level) : null);
      written.attribute('aria-label', node.label || null);
      if (written.attribute('data-key', node.key || null)) this.controlsMayHaveChanged = true;
      written.attribute('aria-keyshortcuts', node.key ? NumeraleKeys.shortcuts(node.key) : null);
      if (entry.kind === 'button' || entry.kind === 'toggle') {
        // Not `disabled`, which would take the focus away from a control the learner has just used.
        written.attribute('aria-disabled', node.interactable ? null : 'true');
        written.property('tabIndex', node.interactable ? 0 : -1);
        // A switch, unless the object says it is something else.
        if (node.control === 'toggle' && !node.role) {
          written.attribute('role', 'switch');
          written.attribute('aria-checked', node.on ? 'true' : 'false');
        }
      } else if (entry.kind === 'slider') {
        written.property('tabIndex', node.interactable ? 0 : -1);
        const span = node.max - node.min;
        const fraction = span > 0 ? (node.value - node.min) / span : 0;
        written.attribute('aria-valuemin', String(node.min));
        written.attribute('aria-valuemax', String(node.max));
        written.attribute('aria-valuenow', String(node.value));
        written.attribute('aria-valuetext', node.valueText || null);
        written.attribute('aria-disabled', node.interactable ? 'false' : 'true');
        // The track inset by the thumb's radius, as the engine maps presses: the thumb stays inside the box.
        written.style('--thumb-radius', `${node.thumb}px`);
        entry.fill.style('width', `${fraction * 100}%`);
        entry.thumb.style('left', `${fraction * 100}%`);
      }
    }
  }

  // In whole pixels: texts fitted to their boxes share their sizes, and each size of a font costs the page
  // time to set up the first time it is drawn.
  function smaller(fitted) {
    fitted.size = Math.max(fitted.smallest, Math.floor(fitted.size * 0.92));
    fitted.attempts += 1;
  }

  function fitsOnPage(entry) {
    const span = entry.span.element;
    return span.scrollWidth <= entry.node.w + 0.5 && span.scrollHeight <= entry.node.h + 0.5;
  }

  globalThis.NumeraleRenderer = NumeraleRenderer;
})();
