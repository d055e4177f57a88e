'use strict';

// The device as the app sees it: the screen kept awake by a wake lock while the app wants it, the
// microphone permission, kept up to date so that the app can ask for its state every frame without waiting,
// and files: one the app offers is downloaded, one it asks for is chosen in the browser's file dialog and
// read as UTF-8 text, its answer sent to the app as a host message.
(() => {
  const MICROPHONE = 'android.permission.RECORD_AUDIO';
  const granted = new Set();
  let wantAwake = false;
  let lock = null;

  async function holdWakeLock() {
    if (!wantAwake || lock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    try {
      lock = await navigator.wakeLock.request('screen');
      lock.addEventListener('release', () => {
        lock = null;
      });
    } catch (refused) {
      // A refused lock (a headless browser, a battery saver) leaves the device's own setting: not an error.
      lock = null;
    }
  }

  document.addEventListener('visibilitychange', () => holdWakeLock());

  function remember(permission, state) {
    if (state === 'granted') granted.add(permission);
    else granted.delete(permission);
  }

  // A browser without the query (or one that refuses it) answers nothing: the permission counts as not given.
  if (navigator.permissions && navigator.permissions.query) {
    navigator.permissions.query({name: 'microphone'}).then((status) => {
      remember(MICROPHONE, status.state);
      status.onchange = () => remember(MICROPHONE, status.state);
    }).catch(() => {});
  }

  globalThis.NumeraleDevice = {
    // The languages the browser reads, for the app to choose its own from; the app's language, shown by the
    // page's own texts.
    preferredLanguages() {
      return NumeraleTexts.preferred();
    },
    showLanguage(code) {
      NumeraleTexts.show(code);
    },
    keepScreenAwake(awake) {
      wantAwake = awake;
      if (awake) {
        holdWakeLock();
      } else if (lock) {
        lock.release().catch(() => {});
        lock = null;
      }
    },
    hasPermission(permission) {
      return granted.has(permission);
    },
    offerFile(name, text) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], {type: 'text/plain;charset=utf-8'}));
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
    },
    // The file dialog opens within the learner's tap (the frame after it), as browsers ask.
    chooseFile(receiver, mostBytes) {
      const input = document.createElement('input');
      input.type = 'file';
      input.accept = '.txt,text/plain';
      input.addEventListener('change', async () => {
        const file = input.files[0];
        if (!file) return;
        const answer = (method, text) => globalThis.numeraleApp.message(receiver, method, text);
        if (file.size > mostBytes) {
          answer('FileRefused', 'too long');
          return;
        }
        try {
          const text = new TextDecoder('utf-8', {fatal: true}).decode(await file.arrayBuffer());
          // A NUL would end the text on its way into the program.
          if (text.includes('\0')) throw new TypeError('a NUL in the text');
          answer('FileChosen', text);
        } catch (unreadable) {
          answer('FileRefused', 'not text');
        }
      });
      input.click();
    },
    requestPermission(permission) {
      if (permission !== MICROPHONE || !navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) return;
      navigator.mediaDevices.getUserMedia({audio: true}).then((stream) => {
        for (const track of stream.getTracks()) track.stop();
        granted.add(permission);
      }).catch(() => {
        // Refused, or no microphone: the app keeps asking the learner.
      });
    },
  };
})();
