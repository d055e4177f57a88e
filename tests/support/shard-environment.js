// Linked before the test suite's WebAssembly build for Node: a program for Node sees an environment of its
// own, not the process's, so the variables by which the test framework runs one shard of the suite are handed
// over before the suite starts.
Module['preRun'] = [].concat(Module['preRun'] || [], () => {
  for (const name of ['GTEST_TOTAL_SHARDS', 'GTEST_SHARD_INDEX']) {
    if (process.env[name] !== undefined) ENV[name] = process.env[name];
  }
});
