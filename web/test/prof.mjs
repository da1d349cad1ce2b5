import { openPhone, load, until, tapDesign, tapLabel, letters, untilPlayable, cellCentre, setPollInterval } from './phone_page.mjs';
const url = process.argv[2];
const { context, page, close } = await openPhone();
const cdp = await context.newCDPSession(page);
await load(page, url);
await page.waitForTimeout(4000);
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
setPollInterval(400);
await tapLabel(page, 'New Game');
await page.evaluate(() => { window.passes = window.flipword.logPasses(); });
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
await cdp.send('Profiler.start');
for (let turn = 0; turn < 4; ++turn) {
  let d = await untilPlayable(page);
  const empty = [];
  d.board.forEach((row, r) => row.forEach((ch, c) => { if (ch === '*') empty.push([c, r]); }));
  const mid = (d.values.ns - 1) / 2;
  empty.sort((a, b) => Math.hypot(a[0] - mid, a[1] - mid) - Math.hypot(b[0] - mid, b[1] - mid));
  const before = letters(d.board, false);
  await tapDesign(page, ...cellCentre(d, ...empty[0]));
  await until(page, 'reply', (s) => letters(s.board, false) > before, 20000).catch(() => null);
}
const { profile } = await cdp.send('Profiler.stop');
const passes = (await page.evaluate(() => window.passes)).sort((a, b) => a - b);
console.log('passes', passes.length, 'median', passes[passes.length >> 1], 'p95', passes[Math.floor(passes.length * 0.95)]);
const self = new Map();
const byId = new Map(profile.nodes.map((n) => [n.id, n]));
const dt = profile.timeDeltas; let total = 0;
profile.samples.forEach((id, i) => { const n = byId.get(id); const k = n.callFrame.functionName || n.callFrame.url.slice(-30); self.set(k, (self.get(k) || 0) + (dt[i] || 0)); total += dt[i] || 0; });
// inclusive time per function name
const parent = new Map(); profile.nodes.forEach((n) => (n.children || []).forEach((c) => parent.set(c, n.id)));
const incl = new Map();
profile.samples.forEach((id, i) => { const seen = new Set(); for (let x = id; x !== undefined; x = parent.get(x)) { const k = byId.get(x).callFrame.functionName; if (seen.has(k)) continue; seen.add(k); incl.set(k, (incl.get(k) || 0) + (dt[i] || 0)); } });
for (const k of ['page_pass', 'Browser_mainLoop_runner', 'eng::Engine::step_frame()', 'eng::Engine::present()', 'eng::ListRenderer::draw(eng::DrawList const&, eng::ViewFit const*)', 'SDL_RenderPresent', 'eng::Engine::make_one_ahead()', 'eng::run_frame_loop_pass(eng::Engine&, eng::Backend&, long)']) console.log('incl', k, ((incl.get(k) || 0) / 1000).toFixed(0), 'ms');
[...incl.entries()].filter(([k]) => /^(eng|SDL|GLES|art)/.test(k)).sort((a, b) => b[1] - a[1]).slice(0, 25).forEach(([k, v]) => console.log('   incl', (v / 1000).toFixed(0), k.slice(0, 100)));
[...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 5).forEach(([k, v]) => console.log((v / 1000).toFixed(0).padStart(7), 'ms', (100 * v / total).toFixed(1).padStart(5), '%', k.slice(0, 110)));
await close();
