// The module as the page gets it: the string in quadrel-module.js holds the built module's bytes,
// every one of them as it is (a stray octal escape, say, would change a byte without an error).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { runInNewContext } from 'node:vm';
import { options } from './harness.mjs';

test('quadrel-module.js holds the module byte for byte, in ASCII', () => {
  const script = readFileSync(path.join(options.site, 'quadrel-module.js'));
  assert.ok(script.every((byte) => byte < 0x80));
  const sandbox = {};
  runInNewContext(script.toString('latin1'), sandbox);
  const bytes = Uint8Array.from(sandbox.quadrelModule, (character) => character.charCodeAt(0));
  assert.deepEqual(Buffer.from(bytes), readFileSync(options.module));
});
