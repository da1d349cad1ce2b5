// The browser build's figures, on the phone-shaped headless Chromium of the
// phone test (390 x 844 at dpr 3): the site's size as sent (raw, gzip,
// brotli), the time from asking for the page to the first menu frame, and with
// the CPU slowed (4x unless THROTTLE says) the game's own cost per pass of its
// loop (median and 95th percentile over the match, the longest in the first
// celebration) and the game frames stepped per second of wall time during the
// computer's celebrations (60 is real time).
// Usage: [WEB_GL=software|swiftshader] [THROTTLE=4] SITE=build-web/site \
//          web/test/run.sh build-web/site ../../bench/web/figures.mjs
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { openPhone, load, until, tapDesign, tapLabel, letters, untilPlayable, cellCentre, setPollInterval } from '../../web/test/phone_page.mjs';

const url = process.argv[2];
const site = process.env.SITE || 'build-web/site';

// Each file as a server sends it: its .br or .gz copy when there is one.
const sizeOf = (f) => { try { return statSync(join(site, f)).size; } catch { return null; } };
const totals = { raw: 0, gz: 0, br: 0 };
for (const f of readdirSync(site).filter((n) => !/\.(gz|br)$/.test(n)).sort()) {
  const raw = sizeOf(f), gz = sizeOf(`${f}.gz`) ?? raw, br = sizeOf(`${f}.br`) ?? gz;
  totals.raw += raw; totals.gz += gz; totals.br += br;
  console.log(`size ${f}: ${raw} bytes, ${gz} gzip, ${br} brotli`);
}
const mib = (n) => (n / 1048576).toFixed(2);
console.log(`size of the site: ${mib(totals.raw)} MiB, ${mib(totals.gz)} MiB gzip, ${mib(totals.br)} MiB brotli`);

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
// The game makes its sounds and pictures ahead of their first use, one a pass,
// while the menu shows; a player reads the menu for longer than that.
const makingFrom = Date.now();
await page.waitForFunction(() => window.flipword.allMade(), null, { timeout: 120000, polling: 100 });
console.log(`everything made ahead ${Date.now() - makingFrom} ms after the menu showed (CPU not slowed)`);

// Records every animation frame's time with the game's frame counters.
await page.evaluate(() => {
  window.samples = [];
  const tick = (t) => { window.samples.push([t, window.flipword.frames(), window.flipword.shown(), window.flipword.thinking()]); requestAnimationFrame(tick); };
  requestAnimationFrame(tick);
});

setPollInterval(250);
await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(process.env.THROTTLE || 4) });
await tapLabel(page, 'New Game');
await page.evaluate(() => { window.passes = window.flipword.logPasses(); });
const matchFrom = { t: Date.now(), frames: await page.evaluate(() => window.flipword.frames()) };
let firstCelebrationLongest = null;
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
  const passesBefore = await page.evaluate(() => window.passes.length);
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
    if (firstCelebrationLongest === null) {
      // The passes of the turn with the first celebration: the longest shows a
      // stall on something made only when first needed.
      firstCelebrationLongest = await page.evaluate((i) => Math.max(...window.passes.slice(i)), passesBefore);
    }
    if (samples.length > 2) {
      const [t0, f0, s0] = samples[0], [t1, f1, s1] = samples[samples.length - 1];
      const secs = (t1 - t0) / 1000;
      rates.push({ frames: (f1 - f0) / secs, shown: (s1 - s0) / secs, secs });
      console.log(`celebration of ${d.values.comp_scorewordcounter || 'the'} word(s) over ${secs.toFixed(2)} s: ` +
        `${((f1 - f0) / secs).toFixed(1)} game frames/s, ${((s1 - s0) / secs).toFixed(1)} new frames shown/s`);
    }
  }
}
const passes = (await page.evaluate(() => window.passes)).slice().sort((a, b) => a - b);
// The whole match under the slowdown: a rate free of the few passes a short celebration spans.
const matchFrames = (await page.evaluate(() => window.flipword.frames())) - matchFrom.frames;
const matchSecs = (Date.now() - matchFrom.t) / 1000;
const shownRate = passes.length / matchSecs;
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
if (rates.length === 0) console.log('no computer celebration came in 20 turns');
const at = (q) => passes[Math.min(passes.length - 1, Math.floor(q * passes.length))];
console.log(`the game's cost per pass over ${passes.length} passes: median ${at(0.5).toFixed(2)} ms, ` +
  `95th percentile ${at(0.95).toFixed(2)} ms, longest ${passes[passes.length - 1].toFixed(1)} ms`);
console.log(`over the whole match (${matchSecs.toFixed(1)} s): ${(matchFrames / matchSecs).toFixed(1)} game frames/s, ` +
  `${shownRate.toFixed(1)} passes of the loop/s`);
if (firstCelebrationLongest !== null) console.log(`longest pass in the turn of the first celebration: ${firstCelebrationLongest.toFixed(1)} ms`);
await close();
