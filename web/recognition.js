'use strict';

// The browser's speech recognition as the activity that hears the learner: "StartListening" starts a
// listening in Romanian with partial results and several alternatives, "StopListening" ends it, and what it
// hears reaches the object "AndroidBridge" as "onPartialResults" and "OnResult", its failures as "OnMistake".
// Alternatives are joined by "~" (a "~" inside one becomes a space), a result in several segments is joined
// first, and each text is capped. After a stop, nothing more from that listening reaches the app. Where
// recognition is missing or refused, the page says so plainly.
(() => {
  const TARGET = 'AndroidBridge';
  const ALTERNATIVES = 5;
  const LONGEST_TEXT = 2000;  // characters of one alternative
  const Recogniser = globalThis.SpeechRecognition || globalThis.webkitSpeechRecognition || null;

  const NOTICES = {
    missing: 'Acest browser nu recunoaște vorbirea. Poți merge mai departe cu butonul „Următorul”, ' +
      'sau poți folosi Chrome ori Edge.',
    refused: 'Browserul nu permite recunoașterea vorbirii. Verifică permisiunea pentru microfon ' +
      'sau poți merge mai departe cu butonul „Următorul”.',
    network: 'Recunoașterea vorbirii are nevoie de internet. Verifică legătura și încearcă din nou.',
  };
  const REFUSALS = new Set(['not-allowed', 'service-not-allowed']);

  let listening = null;  // the recogniser of the current listening
  let send = () => {};

  function notice(kind) {
    let banner = document.getElementById('recognition-notice');
    if (!banner) {
      banner = document.createElement('p');
      banner.id = 'recognition-notice';
      banner.setAttribute('role', 'alert');
      document.body.appendChild(banner);
    }
    banner.textContent = NOTICES[kind];
  }

  function clearNotice() {
    document.getElementById('recognition-notice')?.remove();
  }

  function cleaned(text) {
    return String(text).replaceAll('~', ' ').slice(0, LONGEST_TEXT);
  }

  // Alternative i of the whole result: the i-th of each segment, or the segment's best where it has fewer.
  function alternativesOf(results) {
    const count = Math.max(0, ...Array.from(results, (segment) => segment.length));
    const alternatives = [];
    for (let i = 0; i < count; ++i) {
      alternatives.push(cleaned(Array.from(results, (segment) => (segment[i] || segment[0] || {transcript: ''})
        .transcript).join(' ').replace(/\s+/g, ' ').trim()));
    }
    return alternatives;
  }

  function listen() {
    const recogniser = new Recogniser();
    recogniser.lang = 'ro-RO';
    recogniser.interimResults = true;
    recogniser.maxAlternatives = ALTERNATIVES;
    recogniser.continuous = false;
    const current = () => listening === recogniser;
    recogniser.onresult = (event) => {
      if (!current()) return;
      const results = Array.from(event.results);
      const final = results.length > 0 && results.every((segment) => segment.isFinal);
      send(final ? 'OnResult' : 'onPartialResults', alternativesOf(results).join('~'));
    };
    recogniser.onerror = (event) => {
      if (!current() || event.error === 'aborted') return;
      if (REFUSALS.has(event.error)) notice('refused');
      if (event.error === 'network') notice('network');
      send('OnMistake', event.error || 'error');
    };
    recogniser.onend = () => {
      if (current()) listening = null;
    };
    listening = recogniser;
    try {
      recogniser.start();
      clearNotice();
    } catch (refused) {
      listening = null;
      notice('refused');
      send('OnMistake', refused.name || 'start failed');
    }
  }

  globalThis.NumeraleRecognition = {
    connect(sender) {
      send = (method, text) => sender(TARGET, method, text);
    },
    get listening() {
      return listening !== null;
    },
    start() {
      if (!Recogniser) {
        notice('missing');
        return;
      }
      if (listening === null) listen();
    },
    stop() {
      const recogniser = listening;
      listening = null;  // whatever it still reports is for nobody
      if (recogniser) {
        try {
          recogniser.stop();
        } catch (ignored) {
          // Already stopped by the browser.
        }
      }
    },
  };

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') globalThis.NumeraleRecognition.stop();
  });
})();
