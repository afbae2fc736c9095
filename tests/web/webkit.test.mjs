// A smoke run in WebKitGTK, the engine family of Safari on iPads, through its W3C WebDriver: the
// page, served and opened from its folder, loads under its security policy, takes keys, and judges
// an answer. Runs on an X server.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { keyActions, openings, playTaskThroughWebDriver, serveSite } from './harness.mjs';

const miniBrowser = process.env.QUADREL_MINIBROWSER ??
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

let site;
let driver;
let endpoint;
before(async () => {
  site = await serveSite();
  const port = await freePort();
  driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
  endpoint = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; ++tries) {
    try {
      if ((await fetch(`${endpoint}/status`)).ok) break;
    } catch (error) {
      if (tries > 100) throw error;
    }
    await sleep(100);
  }
});
after(async () => {
  driver?.kill();
  await site?.close();
});

async function command(method, path, body) {
  const response = await fetch(`${endpoint}${path}`, {
    method, headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`${path}: ${JSON.stringify(value)}`);
  return value;
}

for (const [how, url] of openings) {
  test(`WebKit plays a task ${how}: the page takes Enter and judges the answer`, async () => {
    const session = await command('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } } },
    });
    const at = `/session/${session.sessionId}`;
    try {
      await command('POST', `${at}/url`, { url: url(site) });
      await playTaskThroughWebDriver({
        value: (expression) => command('POST', `${at}/execute/sync`,
          { script: `return ${expression}`, args: [] }),
        keys: (...values) => command('POST', `${at}/actions`, { actions: keyActions(...values) }),
      });
    } finally {
      await command('DELETE', at);
    }
  });
}
