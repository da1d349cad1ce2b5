// The browser build's figures, on the phone-shaped headless Chromium of the
// phone test: the site's size gzipped, the time from asking for the page to
// the first menu frame, and the frame rate during a computer celebration with
// the CPU slowed 4x.
// Usage: [WEB_GL=software|swiftshader] [THROTTLE=4] SITE=build-web/site \
//          web/test/run.sh build-web/site ../../bench/web/figures.mjs
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openPhone, load, until, tapDesign, tapLabel, letters, untilPlayable, cellCentre, setPollInterval } from '../../web/test/phone_page.mjs';

const url = process.argv[2];
const site = process.env.SITE || 'build-web/site';

let total = 0;
for (const f of readdirSync(site)) {
  const gz = gzipSync(readFileSync(join(site, f)), { level: 9 }).length;
  total += gz;
  console.log(`size ${f}: ${readFileSync(join(site, f)).length} bytes, ${gz} gzipped`);
}
console.log(`size of the site gzipped: ${(total / 1048576).toFixed(2)} MiB`);

const gl = process.env.WEB_GL || 'software';
console.log(`WebGL: ${gl}, CPU slowed ${process.env.THROTTLE || 4}x`);
const { context, page, close } = await openPhone({ gl });
const cdp = await context.newCDPSession(page);
const readies = [await load(page, `${url}?seed=7`)];
for (let i = 0; i < 4; ++i) {
  const t = Date.now();
  await page.reload();
  await page.waitForFunction(() => window.flipword.ready === true, null, { timeout: 60000 });
  readies.push(Date.now() - t);
}
console.log(`ready: first load ${readies[0]} ms, reloads ${readies.slice(1).join(', ')} ms`);

// Records every animation frame's time with the game's frame counters.
await page.evaluate(() => {
  window.samples = [];
  const tick = (t) => { window.samples.push([t, window.flipword.frames(), window.flipword.shown(), window.flipword.thinking()]); requestAnimationFrame(tick); };
  requestAnimationFrame(tick);
});

setPollInterval(250);
await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(process.env.THROTTLE || 4) });
await tapLabel(page, 'New Game');
const rates = [];
for (let turn = 0; turn < 20 && rates.length < 3; ++turn) {
  let d = await untilPlayable(page);
  const empty = [];
  d.board.forEach((row, r) => row.forEach((ch, c) => { if (ch === '*') empty.push([c, r]); }));
  if (empty.length === 0 || d.values.tl < 1) break;
  // Cells near the centre first, where the computer's words form.
  const mid = (d.values.ns - 1) / 2;
  empty.sort((a, b) => Math.hypot(a[0] - mid, a[1] - mid) - Math.hypot(b[0] - mid, b[1] - mid));
  const before = letters(d.board, false);
  await tapDesign(page, ...cellCentre(d, ...empty[0]));
  // The computer's move: it is written into the board when chosen; its tile
  // flies for about 16 frames, then its celebration runs until the move ends.
  // A tap the game did not take (the tile turning by itself, say) is tried again next turn.
  d = await until(page, 'the computer to move', (s) => letters(s.board, false) > before, 15000).catch(() => null);
  if (!d) continue;
  if (d.values.comp_scorewordcounter > 0) {
    // The celebration: from the tile's landing (computer_thinking is 1 again
    // after the deal cleared it) until computer_thinking is 0 once more.
    const moved = d.frame;
    d = await until(page, 'the celebration to end', (s) => s.frame > moved + 40 && s.values.computer_thinking === 0, 60000);
    const all = await page.evaluate(() => window.samples);
    const after = all.filter(([, f]) => f > moved + 10);
    const first = after.findIndex(([, , , busy]) => busy === 1);
    const rest = first < 0 ? [] : after.slice(first);
    const last = rest.findIndex(([, , , busy]) => busy === 0);
    const samples = last < 0 ? rest : rest.slice(0, last + 1);
    if (samples.length > 2) {
      const [t0, f0, s0] = samples[0], [t1, f1, s1] = samples[samples.length - 1];
      const secs = (t1 - t0) / 1000;
      rates.push({ frames: (f1 - f0) / secs, shown: (s1 - s0) / secs, secs });
      console.log(`celebration of ${d.values.comp_scorewordcounter || 'the'} word(s) over ${secs.toFixed(2)} s: ` +
        `${((f1 - f0) / secs).toFixed(1)} game frames/s, ${((s1 - s0) / secs).toFixed(1)} new frames shown/s`);
    }
  }
}
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
if (rates.length === 0) console.log('no computer celebration came in 20 turns');
await close();
