'use strict';

// The browser's speech recognition as the activity that hears the learner: "StartListening" starts a
// listening in Romanian with partial results and several alternatives, "StopListening" ends it, and what it
// hears reaches the object "SpeakingActivity" as "OnPartialResult" and "OnResult", its failures as "OnMistake";
// "CancelListening" (the app leaves the speaking screen) ends every listening at once, with its notice.
// Alternatives are joined by "~" (a "~" inside one becomes a space), a result in several segments is joined
// first, and each text is capped. A recogniser gives its final result after it was stopped: a stopped
// listening still reaches the app until its recogniser ends, unless a newer listening has taken its place.
// Where recognition is missing, refused or fails (it heard nothing, the network or the microphone is missing),
// the page says so plainly: a failure is the recogniser's, never the learner's, and the app judges nothing.
(() => {
  const TARGET = 'SpeakingActivity';
  const ALTERNATIVES = 5;
  const LONGEST_TEXT = 2000;  // characters of one alternative
  const Recogniser = globalThis.SpeechRecognition || globalThis.webkitSpeechRecognition || null;

  const NOTICE_OF_ERROR = {
    'not-allowed': 'refused',
    'service-not-allowed': 'refused',
    'network': 'network',
    'no-speech': 'silent',
    'audio-capture': 'microphone',
    'aborted': 'stopped',
  };
  function noticeOfError(error) {
    const kind = NOTICE_OF_ERROR[error] || 'failed';
    return kind === 'network' && navigator.onLine === false ? 'offline' : kind;
  }

  let listening = null;  // the recogniser of the current listening
  let finishing = null;  // a stopped one, whose final result may still come
  let send = () => {};

  // On the stage, in the band of the speaking screen that holds no control (see app.css).
  function notice(kind) {
    let banner = document.getElementById('recognition-notice');
    if (!banner) {
      banner = document.createElement('p');
      banner.id = 'recognition-notice';
      banner.setAttribute('role', 'alert');
      document.getElementById('stage').appendChild(banner);
    }
    banner.textContent = NumeraleTexts.text(`page.recognition.${kind}`);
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

  // A recogniser that no listening needs any more, stopped without a word more (the caller forgets it
  // first: its "aborted" is no failure to tell).
  function letGo(recogniser) {
    if (!recogniser) return;
    try {
      recogniser.abort();
    } catch (ignored) {
      // Already ended.
    }
  }

  function listen() {
    const earlier = finishing;
    finishing = null;
    letGo(earlier);
    const recogniser = new Recogniser();
    recogniser.lang = 'ro-RO';
    recogniser.interimResults = true;
    recogniser.maxAlternatives = ALTERNATIVES;
    recogniser.continuous = false;
    const heard = () => listening === recogniser || finishing === recogniser;
    recogniser.onresult = (event) => {
      if (!heard()) return;
      const results = Array.from(event.results);
      const final = results.length > 0 && results.every((segment) => segment.isFinal);
      send(final ? 'OnResult' : 'OnPartialResult', alternativesOf(results).join('~'));
    };
    recogniser.onerror = (event) => {
      if (!heard()) return;
      notice(noticeOfError(event.error));
      send('OnMistake', event.error || 'error');
    };
    recogniser.onend = () => {
      if (listening === recogniser) listening = null;
      if (finishing === recogniser) finishing = null;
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
    start() {
      if (!Recogniser) {
        notice('missing');
        return;
      }
      if (listening === null) listen();
    },
    // What the recogniser heard until now still comes, with its final result.
    stop() {
      const recogniser = listening;
      if (!recogniser) return;
      listening = null;
      finishing = recogniser;
      try {
        recogniser.stop();
      } catch (ignored) {
        // Already stopped by the browser.
      }
    },
    // Nothing more reaches the app, and the notice goes with the listenings.
    cancel() {
      const held = [listening, finishing];
      listening = null;
      finishing = null;
      for (const recogniser of held) letGo(recogniser);
      clearNotice();
    },
  };

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') globalThis.NumeraleRecognition.stop();
  });
})();
