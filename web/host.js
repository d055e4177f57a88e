'use strict';

// The browser as the app's host: it loads the program, gives it the page's services, feeds it the animation
// frames and the pointer, and draws what each frame shows.
(() => {
  NumeraleTexts.begin();  // the page in its language, before the program comes
  const STAGE_WIDTH = 360;
  const STAGE_HEIGHT = 640;
  // A tab in the background gets no frames; the first one after it must not make every tween and wait jump.
  const LONGEST_FRAME_SECONDS = 0.1;

  const viewport = document.getElementById('viewport');
  const stage = document.getElementById('stage');
  const announcer = document.getElementById('announcer');
  // A new text for screen readers each time, even when it repeats the last one; in `language` when it is not
  // the page's (an item's words are Romanian).
  function announce(text, language = null) {
    announcer.textContent = '';
    requestAnimationFrame(() => {
      announcer.textContent = text;
      if (language) announcer.setAttribute('lang', language);
      else announcer.removeAttribute('lang');
    });
  }

  // Texts measured with a canvas, which lays nothing out. The widths are kept, since the same texts come back
  // at the same sizes (a label and its fitting, a screen shown again), up to a bound.
  const measuring = document.createElement('canvas').getContext('2d');
  const appFont = getComputedStyle(document.documentElement).getPropertyValue('--app-font').trim() || 'sans-serif';
  const KEPT_WIDTHS = 4000;
  const widths = new Map();  // font and text -> width
  let measuringFont = '';

  function textWidth(text, font) {
    const key = `${font}|${text}`;
    let width = widths.get(key);
    if (width === undefined) {
      if (widths.size >= KEPT_WIDTHS) widths.clear();
      if (measuringFont !== font) {
        measuring.font = font;
        measuringFont = font;
      }
      width = measuring.measureText(text).width;
      widths.set(key, width);
    }
    return width;
  }

  // Lines as the page would break them: at '\n', and with a width, between words.
  function measureText(text, fontSize, wrapWidth, bold = false) {
    const font = `${bold ? 'bold ' : ''}${fontSize}px ${appFont}`;
    let lines = 0;
    let widest = 0;
    for (const paragraph of text.split('\n')) {
      let line = '';
      for (const word of paragraph.split(' ')) {
        const candidate = line === '' ? word : `${line} ${word}`;
        if (wrapWidth > 0 && line !== '' && textWidth(candidate, font) > wrapWidth) {
          widest = Math.max(widest, textWidth(line, font));
          lines += 1;
          line = word;
        } else {
          line = candidate;
        }
      }
      widest = Math.max(widest, textWidth(line, font));
      lines += 1;
    }
    return {width: widest, height: lines * fontSize * 1.2};
  }

  // What the page readies in its idle time after the first screen, so that no later frame pays for it: jobs
  // from each sequence in turn, one at a time, each begun only while the idle period has IDLE_MS_A_JOB left
  // (what one may take on a slow phone), and no more than IDLE_SLICE_MS of them between two chances for the
  // page to draw. Each step of a sequence does one job.
  const IDLE_MS_A_JOB = 8;
  const IDLE_SLICE_MS = 4;
  function readyWhenIdle(...sequences) {
    if (!globalThis.requestIdleCallback) return;
    const work = (deadline) => {
      const until = performance.now() + IDLE_SLICE_MS;
      while (sequences.length > 0 && deadline.timeRemaining() > IDLE_MS_A_JOB && performance.now() < until) {
        if (sequences[0].next().done) sequences.shift();
      }
      if (sequences.length > 0) requestIdleCallback(work);
    };
    requestIdleCallback(work);
  }

  // Each size of the font takes the browser a millisecond or more to set up the first time it measures or
  // draws it, which a screen's texts would pay as it comes: the sizes the screens draw at (their fitted
  // texts in whole pixels), one a job.
  const WARMED_SIZES = {smallest: 12, largest: 44};
  const WARMING_TEXT = 'Numerale ăâîșț ĂÂÎȘȚ 0123456789';
  function* fontSizesSetUp() {
    for (let size = WARMED_SIZES.largest; size >= WARMED_SIZES.smallest; --size) {
      for (const weight of ['bold ', '']) {
        textWidth(WARMING_TEXT, `${weight}${size}px ${appFont}`);
        yield;
      }
    }
  }

  const renderer = new NumeraleRenderer(stage, {width: STAGE_WIDTH, height: STAGE_HEIGHT}, announce, measureText);

  const preferences = NumeraleStore;

  globalThis.numeraleHost = {
    audio: NumeraleAudio,
    speech: NumeraleSpeech,
    device: NumeraleDevice,
    recognition: NumeraleRecognition,
    preferences,
    measureText,
    log(error, text) {
      (error ? console.error : console.log)(text);
    },
  };

  // The stage at the largest size that fits the window, centred. In a window wider than high (a phone on its
  // side) that would make the stage too small to touch: it is drawn no smaller than its answer buttons (64
  // units high) at 44 pixels, and the page scrolls along it.
  const SMALLEST_LYING_SCALE = 44 / 64;
  let scale = 1;
  function fitStage() {
    const width = viewport.clientWidth;
    const height = viewport.clientHeight;
    const fitted = Math.min(width / STAGE_WIDTH, height / STAGE_HEIGHT);
    scale = width > height ? Math.min(width / STAGE_WIDTH, Math.max(fitted, SMALLEST_LYING_SCALE)) : fitted;
    const left = (width - STAGE_WIDTH * scale) / 2;
    const top = Math.max(0, (height - STAGE_HEIGHT * scale) / 2);
    viewport.classList.toggle('scrolls', STAGE_HEIGHT * scale > height + 0.5);
    stage.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  }

  function stagePoint(event) {
    const box = stage.getBoundingClientRect();
    return [(event.clientX - box.left) / scale, (event.clientY - box.top) / scale];
  }

  function seed() {
    const fromAddress = new URLSearchParams(location.search).get('seed');
    if (fromAddress !== null && /^\d{1,15}$/.test(fromAddress)) return Number(fromAddress);
    const random = new Uint32Array(1);
    crypto.getRandomValues(random);
    return random[0];
  }

  // The keyboard: a key that a control of the screen names (Enter checks an answer, Backspace erases, a digit
  // types it; see keys.js) taps that control; otherwise Enter and Space tap the focused control, and the arrow
  // keys move a focused slider; a key of one character that no control shown names, while a keypad is shown,
  // is typed to the keypad's other layout. A key held down taps once: its repeats are ignored.
  const STEPS = {ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1, PageUp: 3, PageDown: -3, End: 100, Home: -100};
  const usable = (element) => element && element.getAttribute('aria-disabled') !== 'true' &&
    !element.closest('[inert], .hidden');
  const idOf = (element) => element.dataset.id.split('.').map(Number);

  const controlsNaming = (key) => Array.from(stage.querySelectorAll(`[data-key="${CSS.escape(key)}"]`));

  function controlFor(event) {
    const key = NumeraleKeys.named(event.key);
    const named = key === null ? null : controlsNaming(key).find(usable);
    if (named) return named;
    const focused = document.activeElement;
    if ((event.key === 'Enter' || event.key === ' ') && focused && focused.closest('#stage') &&
        focused.matches('button.node') && usable(focused)) {
      return focused;
    }
    return null;
  }

  const keypadShown = () => Array.from(stage.querySelectorAll('[data-key]'))
    .some((control) => control.dataset.key.length === 1 && usable(control));

  function keyboard(app) {
    function typeToKeypad(event) {
      const key = NumeraleKeys.named(event.key);
      if (key === null || key.length !== 1 || key === ' ' || !keypadShown()) return;
      event.preventDefault();
      if (!event.repeat) app.message(NumeraleKeys.TYPED_TO.object, NumeraleKeys.TYPED_TO.method, key);
    }

    const held = new Map();  // key code -> the control it pressed
    document.addEventListener('keydown', (event) => {
      if (document.querySelector('dialog[open]') || event.ctrlKey || event.metaKey || event.altKey) return;
      const focused = document.activeElement;
      if (focused && focused.getAttribute('role') === 'slider' && STEPS[event.key] && usable(focused)) {
        event.preventDefault();
        const [index, generation] = idOf(focused);
        app.key(2, index, generation, STEPS[event.key]);
        return;
      }
      const control = controlFor(event);
      if (!control) {
        typeToKeypad(event);
        return;
      }
      event.preventDefault();
      if (event.repeat || held.has(event.code)) return;
      held.set(event.code, control);
      const [index, generation] = idOf(control);
      app.key(0, index, generation, 0);
    });
    document.addEventListener('keyup', (event) => {
      const control = held.get(event.code);
      if (!control) return;
      held.delete(event.code);
      event.preventDefault();
      const [index, generation] = idOf(control);
      app.key(1, index, generation, 0);
    });
  }

  // The browser's Back as the app's own way back: what closes the panel shown (the control that Escape taps),
  // else the control that names the Back (the back arrow of every screen but the first, the summary's way
  // back). While the app shows one, the tab's history holds one entry more than the page's own: the learner's
  // Back takes it, and the control is tapped as the keyboard taps a control. Once there is none (the first
  // screen, its settings closed), however the app got there, the page takes the entry away itself, so that
  // the next Back leaves the app.
  function backAsTheAppsArrow(app) {
    const ENTRY = 'numerale-screen';
    let entered = history.state === ENTRY;  // a reload keeps the entry
    let dropping = false;  // the page's own step back, not the learner's
    const closing = () => controlsNaming(NumeraleKeys.CLOSE).filter(usable).at(-1) || null;
    const backs = () => controlsNaming(NumeraleKeys.BROWSER_BACK);
    // What the Back taps now: the latest panel's close, else the latest way back that can be reached.
    const arrowOf = () => closing() || backs().filter(usable).at(-1) || null;
    function followScreen() {
      if (dropping) return;
      const hasArrow = closing() !== null || backs().length > 0;
      if (hasArrow && !entered) {
        history.pushState(ENTRY, '');
        entered = true;
      } else if (!hasArrow && entered) {
        dropping = true;
        history.back();
      }
    }
    globalThis.addEventListener('popstate', () => {
      entered = false;
      if (dropping) {
        dropping = false;
        return;
      }
      const arrow = arrowOf();
      if (usable(arrow)) {
        const [index, generation] = idOf(arrow);
        app.key(0, index, generation, 0);
        app.key(1, index, generation, 0);
      }
      followScreen();
    });
    return followScreen;
  }

  // The start goes on in tasks of its own, one straight after the other, so that none is long and the page can
  // take input between them; the first begins loading the program (its loader takes a while to set up and
  // hand over the program's bytes), after the task that ran the page's script.
  const nextTask = new MessageChannel();
  function inNextTask(step) {
    nextTask.port1.onmessage = step;
    nextTask.port2.postMessage(null);
  }
  // Each step in a task of its own, one after another; a step that answers a promise once it has kept it.
  function inTasks(...steps) {
    if (steps.length === 0) return;
    inNextTask(() => Promise.resolve(steps[0]()).then(() => inTasks(...steps.slice(1))));
  }

  inNextTask(() => createNumerale().then((program) => {
    // What the program's last call changed, read from its memory as it stands, or null for nothing (a null
    // text): the text of what is new, changed or gone (empty, told by its first byte, when nothing is), and the
    // nodes that only moved, each as nine 32-bit words (slot, generation, map, opacity), which most frames
    // change alone.
    function changesAt(at) {
      if (at === 0) return null;
      const moves = program._numerale_moved_count();
      const changes = program.HEAPU8[at] === 0 ? {changed: [], removed: []} : JSON.parse(program.UTF8ToString(at));
      changes.moved = [];
      if (moves === 0) return changes;
      const words = program.HEAPU32;
      const numbers = program.HEAPF32;
      for (let i = program._numerale_moved() / 4, end = i + 9 * moves; i < end; i += 9) {
        const m = [numbers[i + 2], numbers[i + 3], numbers[i + 4], numbers[i + 5], numbers[i + 6], numbers[i + 7]];
        changes.moved.push({id: `${words[i]}.${words[i + 1]}`, m, opacity: numbers[i + 8]});
      }
      return changes;
    }

    const app = {
      start: program._numerale_start,
      showFirstScreen: () => changesAt(program._numerale_show_first_screen()),
      frame: (seconds) => changesAt(program._numerale_frame(seconds)),
      pointer: program.cwrap('numerale_pointer', null, ['number', 'number', 'number', 'number']),
      key: program.cwrap('numerale_key', null, ['number', 'number', 'number', 'number']),
      message: program.cwrap('numerale_message', null, ['string', 'string', 'string']),
      focus: program.cwrap('numerale_focus', null, ['number']),
      pause: program.cwrap('numerale_pause', null, ['number']),
      quit: program.cwrap('numerale_quit', null, []),
      warmUp: program._numerale_warm_up,
    };
    globalThis.numeraleApp = app;
    NumeraleRecognition.connect(app.message);
    preferences.connect(program);

    // Draws what a frame changed (with `whole`, all of a screen that is still being drawn over frames), and
    // says whether the page's controls may have changed with it.
    function draw(changes, whole = false) {
      return changes === null ? renderer.advance(whole) : renderer.apply(changes, whole);
    }

    // The code of each category run once, one a job, before a learner's first item of it (numerale_warm_up).
    function* programRunOnce() {
      for (let step = 0; app.warmUp(step); ++step) yield;
    }

    // The loading notice stays until the whole first screen is on the page; the mark is for the speed benchmark.
    let firstScreenShown = false;
    function showFirstScreen() {
      if (firstScreenShown) return;
      firstScreenShown = true;
      document.getElementById('loading').remove();
      readyWhenIdle(programRunOnce(), fontSizesSetUp());
      NumeraleAudio.begin();
      requestAnimationFrame(() => performance.mark('numerale-first-screen-drawn'));
    }

    function drawFirstScreen() {
      if (renderer.drawing) {
        inNextTask(() => {
          renderer.advance();
          drawFirstScreen();
        });
        return;
      }
      showFirstScreen();
      if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
      requestAnimationFrame(frame);
    }

    fitStage();
    globalThis.addEventListener('resize', fitStage);
    // Once the program is loaded, the start goes on in tasks of its own (see `inNextTask`): the page's storage
    // is opened and the database's texts read (slow the first time, and the program reads its setting and the
    // learner's history as it starts); the program starts and builds its first screen; the screen's components start; its first
    // changes are drawn, and the rest of the first screen (renderer.js) until it is all on the page. Only
    // then do frames begin: input that comes before waits for the first, and no frame's changes wait to be
    // drawn.
    let firstChanges = null;
    inTasks(
      () => preferences.open(),
      () => app.start(STAGE_WIDTH, STAGE_HEIGHT, seed()),
      () => {
        firstChanges = app.showFirstScreen();
      },
      () => {
        draw(firstChanges);
        listen();
        drawFirstScreen();
      });

    // After each frame that changed the page's controls, in a task of its own: the tab's history takes a
    // while to change, which the frame that drew the new screen need not wait for.
    const afterFrame = new MessageChannel();

    // What the page tells the app, from its first changes on.
    function listen() {
      keyboard(app);
      afterFrame.port1.onmessage = backAsTheAppsArrow(app);
      const POINTER = {pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3};
      for (const [type, kind] of Object.entries(POINTER)) {
        viewport.addEventListener(type, (event) => {
          if (type === 'pointerdown') viewport.setPointerCapture(event.pointerId);
          const [x, y] = stagePoint(event);
          app.pointer(kind, event.pointerId, x, y);
          event.preventDefault();
        });
      }
      viewport.addEventListener('pointerleave', (event) => {
        if (event.pointerType === 'mouse' && event.buttons === 0) app.pointer(POINTER.pointercancel, event.pointerId, 0, 0);
      });

      // Delivered at once, in a frame of no length: a hidden page gets no animation frame to deliver them in.
      function now(notify) {
        notify();
        draw(app.frame(0), true);
        showFirstScreen();
      }
      document.addEventListener('visibilitychange', () => {
        const hidden = document.visibilityState === 'hidden';
        now(() => {
          app.pause(hidden ? 1 : 0);
          app.focus(hidden ? 0 : 1);
        });
      });
      globalThis.addEventListener('focus', () => now(() => app.focus(1)));
      globalThis.addEventListener('blur', () => now(() => app.focus(0)));
      globalThis.addEventListener('pagehide', () => now(() => app.quit()));
    }

    // The script time of each frame, kept for the speed benchmark.
    const frameTimes = [];
    globalThis.numeraleFrameTimes = frameTimes;
    let last = null;
    function frame(now) {
      const seconds = last === null ? 0 : Math.min(Math.max((now - last) / 1000, 0), LONGEST_FRAME_SECONDS);
      last = now;
      const began = performance.now();
      const controlsChanged = draw(app.frame(seconds));
      frameTimes.push(performance.now() - began);
      if (controlsChanged) afterFrame.port2.postMessage(null);
      if (frameTimes.length > 1000) frameTimes.shift();
      requestAnimationFrame(frame);
    }
  }));
})();
