// The browser edition against a static page with one button, side by side in one run of
// Debian's Chromium: the time from navigation to the first frame that shows the finished window
// (the page parsed, every font it asked for loaded, the focus where it stays), and for Quadrel
// also to the frame from which the game takes keys: cold,
// in a fresh browser context with nothing cached, and warm, the next visit in that context, when
// Quadrel's service worker serves the site; then the site's size in gzip without the fonts. Used
// by measure-web.
// Usage: node bench/web_first_frame.mjs --site build-web/site [--runs N]
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium, options, serveSite } from '../tests/web/harness.mjs';

const runs = Number(process.argv[process.argv.indexOf('--runs') + 1]) || 15;
const yardstick = mkdtempSync(path.join(tmpdir(), 'quadrel-yardstick-'));
writeFileSync(path.join(yardstick, 'index.html'),
  '<!DOCTYPE html>\n<html lang="de"><head><meta charset="utf-8"><title>Knopf</title></head>' +
  '<body><button type="button">OK</button></body></html>\n');

// Resolves with the times of the first animation frames that begin with the page finished, and
// with the game taking keys.
function recordFinishedFrame() {
  window.finishedFrame = new Promise((resolve) => {
    const game = () => document.getElementById('window');
    const finished = () => {
      if (document.readyState === 'loading') return false;
      const faces = [...document.fonts];
      if (faces.some((face) => face.status === 'loading')) return false;
      return game() === null || (faces.some((face) => face.status === 'loaded') &&
        document.activeElement.id === 'AufgabeB');
    };
    const times = {};
    const frame = (now) => {
      times.finished ??= finished() ? now : undefined;
      times.ready ??= game() === null || game().hasAttribute('data-ready') ? now : undefined;
      if (times.finished !== undefined && times.ready !== undefined) resolve(times);
      else requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const quadrel = await external('/schule/quadrel/', options.site);
const plain = await external('/knopf/', yardstick);
const browser = await launchChromium();
const times = {
  'quadrel cold': [], 'plain cold': [], 'quadrel warm': [], 'plain warm': [],
  'quadrel cold, keys': [], 'quadrel warm, keys': [],
};
for (let run = 0; run < runs; ++run) {
  for (const [name, url] of [['quadrel', quadrel.url], ['plain', plain.url]]) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(recordFinishedFrame);
    await page.goto(url);
    const cold = await page.evaluate(() => window.finishedFrame);
    times[`${name} cold`].push(cold.finished);
    if (name === 'quadrel') times['quadrel cold, keys'].push(cold.ready);
    if (name === 'quadrel') await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await page.goto('about:blank');
    await page.goto(url);
    const warm = await page.evaluate(() => window.finishedFrame);
    times[`${name} warm`].push(warm.finished);
    if (name === 'quadrel') times['quadrel warm, keys'].push(warm.ready);
    await context.close();
  }
}
await browser.close();
await quadrel.close();
await plain.close();
rmSync(yardstick, { recursive: true });

for (const [name, values] of Object.entries(times)) {
  console.log(`${name.padEnd(18)} first finished frame: median ${median(values).toFixed(1)} ms ` +
    `(min ${Math.min(...values).toFixed(1)}, max ${Math.max(...values).toFixed(1)}, ${runs} loads)`);
}
for (const visit of ['cold', 'warm']) {
  const ratio = median(times[`quadrel ${visit}`]) / median(times[`plain ${visit}`]);
  console.log(`ratio quadrel / plain, ${visit}: ${ratio.toFixed(2)}`);
}

function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const full = path.join(folder, name);
    return statSync(full).isDirectory() ? files(full) : [full];
  });
}
let plainBytes = 0;
let gzipBytes = 0;
for (const file of files(options.site).filter((file) => !file.includes(`${path.sep}fonts${path.sep}`))) {
  const bytes = readFileSync(file);
  plainBytes += bytes.length;
  gzipBytes += gzipSync(bytes, { level: 9 }).length;
}
console.log(`site without fonts: ${(plainBytes / 1024).toFixed(1)} KB, ` +
  `${(gzipBytes / 1024).toFixed(1)} KB gzip (each file at level 9)`);
async function external(folder, root) {
  const { spawn } = await import('node:child_process');
  const child = spawn(process.execPath, ['--input-type=module', '-e', `
    import { serveSite } from '${process.cwd()}/tests/web/harness.mjs';
    const s = await serveSite(${JSON.stringify(folder)}, ${JSON.stringify(root)});
    console.log(s.url);`], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve) => child.stdout.once('data', (d) => resolve(String(d).trim())));
  return { url, close: async () => child.kill() };
}
