// A smoke run in Debian's Firefox ESR, headless, through WebDriver BiDi, the protocol Firefox
// speaks itself: the page, served and opened from its folder, takes keys and judges an answer.
// Needs node's WebSocket (--experimental-websocket on node 20).
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { keyActions, openings, playTaskThroughWebDriver, serveSite } from './harness.mjs';

const firefoxPath = process.env.QUADREL_FIREFOX ?? '/usr/bin/firefox-esr';

let site;
let firefox;
let profile;
let socket;
let context;
const waiting = new Map();
let nextId = 0;

function command(method, params) {
  const id = ++nextId;
  socket.send(JSON.stringify({ id, method, params }));
  return new Promise((resolve, reject) => waiting.set(id, { resolve, reject, method }));
}

before(async () => {
  site = await serveSite();
  profile = mkdtempSync(path.join(tmpdir(), 'quadrel-firefox-'));
  firefox = spawn(firefoxPath, ['--headless', '--no-remote', '--profile', profile,
    '--remote-debugging-port=0', 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  const address = await new Promise((resolve, reject) => {
    let printed = '';
    firefox.stderr.on('data', (chunk) => {
      printed += chunk;
      const found = /WebDriver BiDi listening on (ws:\S+)/.exec(printed);
      if (found) resolve(found[1]);
    });
    firefox.on('exit', (code) => reject(new Error(`Firefox ended (${code}): ${printed}`)));
  });
  socket = new WebSocket(`${address}/session`);
  socket.addEventListener('message', ({ data }) => {
    const message = JSON.parse(data);
    const call = waiting.get(message.id);
    if (call === undefined) return;
    waiting.delete(message.id);
    if (message.type === 'error') call.reject(new Error(`${call.method}: ${message.message}`));
    else call.resolve(message.result);
  });
  await new Promise((resolve) => socket.addEventListener('open', resolve));
  await command('session.new', { capabilities: {} });
  context = (await command('browsingContext.getTree', {})).contexts[0].context;
});
after(async () => {
  socket?.close();
  firefox?.kill();
  await new Promise((resolve) => (firefox?.exitCode !== null ? resolve() : firefox.on('exit', resolve)));
  if (profile !== undefined) rmSync(profile, { recursive: true, force: true });
  await site?.close();
});

async function value(expression) {
  const { result } = await command('script.evaluate', {
    expression, target: { context }, awaitPromise: true,
  });
  return result.value;
}

for (const [how, url] of openings) {
  test(`Firefox plays a task ${how}: the page takes Enter and judges the answer`, async () => {
    await command('browsingContext.navigate', { context, url: url(site), wait: 'complete' });
    await playTaskThroughWebDriver({
      value,
      keys: (...values) => command('input.performActions', { context, actions: keyActions(...values) }),
    });
    assert.equal(await value('[...document.fonts].some((face) => face.status === "error")'), false);
  });
}
