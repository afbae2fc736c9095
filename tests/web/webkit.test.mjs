// A smoke run in WebKitGTK, the engine family of Safari on iPads, through its W3C WebDriver: the
// page, served and opened from its folder, loads under its security policy, takes keys, and judges
// an answer. Runs on an X server.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { options, serveSite } from './harness.mjs';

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

for (const [how, url] of [['served', () => site.url],
  ['opened as file://', () => pathToFileURL(path.join(options.site, 'index.html')).href]]) {
  test(`WebKit plays a task ${how}: the page takes Enter and judges the answer`, async () => {
    const session = await command('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } } },
    });
    const at = `/session/${session.sessionId}`;
    const run = (script) => command('POST', `${at}/execute/sync`, { script, args: [] });
    const until = async (script) => {
      for (let tries = 0; !(await run(script)); ++tries) {
        assert.ok(tries < 200, `never: ${script}`);
        await sleep(50);
      }
    };
    const keys = (...values) => command('POST', `${at}/actions`, {
      actions: [{
        type: 'key', id: 'keyboard',
        actions: values.flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]),
      }],
    });
    try {
      await command('POST', `${at}/url`, { url: url() });
      await until('return document.getElementById("window").hasAttribute("data-ready")');
      assert.equal(await run('return document.title'), 'Quadrel²');
      assert.equal(await run('return document.activeElement.id'), 'AufgabeB');
      await keys('\uE007');  // Enter
      await until('return !document.getElementById("EingabeE").readOnly');
      assert.notEqual(await run('return document.getElementById("AufgabeL").textContent'), '');
      await keys('1', '?', '\uE007');
      await until('return document.getElementById("EingabeE").readOnly');
      assert.equal(await run('return document.getElementById("EingabeE").value'), '1');
      assert.equal(await run('return document.getElementById("MeldungL").textContent'),
        'Lösung wird als falsch angesehen!');
    } finally {
      await command('DELETE', at);
    }
  });
}
