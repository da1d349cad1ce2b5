// The game's page in a phone-shaped headless Chromium (390 x 844 CSS pixels at
// 3x, touch), and the few moves a test makes on it: read the state dump, find
// a drawn text, tap a point given in the game's design units.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no chromium on PATH');
}

export async function openPhone() {
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // A fresh profile of its own, kept for the whole run so that a reload finds the stored game.
  const profile = mkdtempSync(join(tmpdir(), 'flipword-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args,
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e.stack || e)));
  return { context, page, errors };
}

// Loads the page and waits until the first menu frame is shown; the time it took in ms.
export async function load(page, url) {
  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.flipword && window.flipword.ready === true, null, { timeout: 60000 });
  return Date.now() - started;
}

export const dump = (page) => page.evaluate(() => window.flipword.dump());

// Waits until `test(dump)` holds, checking once per animation frame or so.
export async function until(page, what, test, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const d = await dump(page);
    if (test(d)) return d;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await page.waitForTimeout(50);
  }
}

// Taps a point given in design units (the canvas is 1080 units wide).
export async function tapDesign(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = box.width / 1080;
  await page.touchscreen.tap(box.x + x * scale, box.y + y * scale);
}

// The drawn text with exactly this content, or undefined.
export const textOf = (d, text) => d.texts.find((t) => t.text === text);

// Taps the control labelled `label`: found through the texts the last frame drew.
export async function tapLabel(page, label) {
  const d = await until(page, `"${label}" on screen`, (s) => textOf(s, label) !== undefined);
  const t = textOf(d, label);
  await tapDesign(page, t.x, t.y);
}
