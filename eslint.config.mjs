// The linting of the page's scripts, the browser tests, the benchmarks and the Node scripts: the recommended
// rules, and a few more that catch faults rather than matters of taste.
import js from '@eslint/js';
import globals from 'globals';

// What the page's scripts give one another, each set on `globalThis` by the script that makes it, and the
// program's loader that the build bundles with them.
const PAGE_GLOBALS = {
  NumeraleAudio: 'readonly',
  NumeraleDevice: 'readonly',
  NumeraleKeys: 'readonly',
  NumeraleRecognition: 'readonly',
  NumeraleRenderer: 'readonly',
  NumeraleSpeech: 'readonly',
  NumeraleStore: 'readonly',
  NumeraleTexts: 'readonly',
  NumeraleVoice: 'readonly',
  numeraleHost: 'readonly',
  createNumerale: 'readonly',
};

// The page's names that the functions the tests run in the page use.
const PAGE_NAMES_IN_TESTS = ['AudioBufferSourceNode', 'DOMMatrix', 'MutationObserver', 'Node', 'NodeFilter',
  'OffscreenCanvas',
  'addEventListener', 'caches', 'createImageBitmap', 'document', 'getComputedStyle', 'localStorage', 'requestAnimationFrame'];
const pick = (all, names) => Object.fromEntries(names.map((name) => [name, all[name]]));

export default [
  {ignores: ['build/', 'node_modules/']},
  js.configs.recommended,
  {
    linterOptions: {reportUnusedDisableDirectives: 'error'},
    rules: {
      // A caught error's name says what it means even where the handler has nothing more to do with it.
      'no-unused-vars': ['error', {caughtErrors: 'none'}],
      'array-callback-return': 'error',
      'eqeqeq': ['error', 'always'],
      'no-implied-eval': 'error',
      'no-promise-executor-return': 'error',
      'no-self-compare': 'error',
      'no-template-curly-in-string': 'error',
      'no-throw-literal': 'error',
      'no-unmodified-loop-condition': 'error',
      'no-unreachable-loop': 'error',
      // A use before its declaration in the same scope meets the temporal dead zone; one inside a function
      // called later does not.
      'no-use-before-define': ['error', {functions: false, classes: true, variables: false}],
    },
  },
  {
    // The page's scripts are classic scripts sharing one global scope: each keeps to its own closure.
    files: ['web/**/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {...globals.browser, ...PAGE_GLOBALS},
    },
    rules: {
      'no-implicit-globals': 'error',
      'strict': ['error', 'global'],
    },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: {
      sourceType: 'module',
      globals: globals.node,
    },
  },
  {
    // The tests and the page's benchmark run in Node, and hand the page functions that run in it: those may
    // name the page's own, and only what such functions use is declared, so that a slip such as a bare `name`
    // or `stop` in Node's code is still caught.
    files: ['tests/browser/**/*.mjs', 'bench/**/*.mjs'],
    languageOptions: {
      globals: {...globals.node, ...pick(globals.browser, PAGE_NAMES_IN_TESTS)},
    },
  },
];
