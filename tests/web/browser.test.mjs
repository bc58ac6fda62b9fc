// The page in headless Chromium as a player meets it: it loads, a player clicks from the menu to
// the campaign map, frames keep coming at the display's pace, the music plays, and what was stored
// is there again after a reload. Run by scripts/test.sh --web (WEB_ROOT: the built page's folder).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { readFileSync, mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(process.env.PLAYWRIGHT_HOME + '/');
const { chromium } = require('playwright-core');

const root = process.env.WEB_ROOT;
const shots = process.env.WEB_SHOTS || '/tmp/shots/web';
const design = { width: 960, height: 720 };

// A widget's centre in the game's own coordinates (origin at the bottom left), from the layout
// file the game itself loads.
function widgetCentre(layout, name) {
  const tree = JSON.parse(readFileSync(path.join(root, 'assets', 'publish', layout + '.json'), 'utf8'));
  const search = (node, x, y) => {
    if (!node || typeof node !== 'object') return null;
    const [px, py] = Array.isArray(node.position) && typeof node.position[0] === 'number' ? node.position : [0, 0];
    if (node.name === name) return { x: x + px, y: y + py };
    for (const value of Object.values(node)) {
      const found = search(value, x + px, y + py);
      if (found) return found;
    }
    return null;
  };
  const found = search(tree, 0, 0);
  assert.ok(found, `${name} is in ${layout}`);
  return found;
}

// Where that centre is on the page: the game keeps its shape inside the canvas, with bars.
async function pagePoint(page, point) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / design.width, box.height / design.height);
  const left = box.x + (box.width - design.width * scale) / 2;
  const top = box.y + (box.height - design.height * scale) / 2;
  return { x: left + point.x * scale, y: top + (design.height - point.y) * scale };
}

async function click(page, layout, name) {
  const at = await pagePoint(page, widgetCentre(layout, name));
  await page.mouse.click(at.x, at.y);
}

// Clicks as a player would until the next scene comes: a button shows only once its scene is ready.
async function clickUntil(page, layout, name, scene) {
  for (let attempt = 0; attempt < 60; ++attempt) {
    await click(page, layout, name);
    try {
      await waitForScene(page, scene, 1000);
      return;
    } catch (error) {
      // not yet: the scene is still loading
    }
  }
  assert.fail(`${name} in ${layout} never led to ${scene}`);
}

async function waitForScene(page, scene, timeout = 60000) {
  await page.waitForFunction((wanted) => window.Module && Module.sceneName === wanted, scene, { timeout });
}

function serve() {
  const server = spawn('python3', [path.join(import.meta.dirname ?? path.dirname(new URL(import.meta.url).pathname), '../../scripts/web_serve.py'), root, '0']);
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(chunk.toString());
      if (address) resolve({ server, url: address[0] });
    });
    server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}

test('the page plays from the menu to the map and keeps progress across a reload', { timeout: 240000 }, async () => {
  mkdirSync(shots, { recursive: true });
  const { server, url } = await serve();
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  const args = ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
  if (process.geteuid && process.geteuid() === 0) args.push('--no-sandbox');  // root has no sandbox to enter
  const browser = await chromium.launch({ executablePath, headless: true, args });
  try {
    const page = await browser.newPage({ viewport: { width: 1200, height: 800 }, acceptDownloads: true });
    const dialogs = [];
    page.on('dialog', (dialog) => { dialogs.push(dialog.type()); dialog.dismiss(); });
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));

    await page.goto(url);
    await page.screenshot({ path: path.join(shots, '1-loading.png') });
    await waitForScene(page, 'MenuScene', 120000);
    // What a first visit downloads: the page, its script, the wasm and the game's files.
    const firstVisit = await page.evaluate(() => performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
      .reduce((sum, entry) => sum + entry.transferSize, 0));
    assert.ok(firstVisit > 1e6 && firstVisit <= 12e6, `the first visit downloads ${(firstVisit / 1e6).toFixed(1)} MB`);
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(shots, '2-menu.png') });

    await clickUntil(page, 'MenuScene', 'btn_play', 'SelectCampScene');
    await page.waitForTimeout(800);
    await page.screenshot({ path: path.join(shots, '3-camps.png') });
    await click(page, 'SelectCampScene', 'btn_human');
    await page.waitForTimeout(300);
    await clickUntil(page, 'SelectCampScene', 'btn_start', 'MapScene');
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(shots, '4-map.png') });

    // About 60 frames a second, as the display paces them.
    const before = await page.evaluate(() => [Module.framesRun, performance.now()]);
    await page.waitForTimeout(2000);
    const after = await page.evaluate(() => [Module.framesRun, performance.now()]);
    const rate = (after[0] - before[0]) / ((after[1] - before[1]) / 1000);
    // A busy machine's software WebGL may fall behind, but the frames never stop nor outrun the display.
    assert.ok(rate > 10 && rate < 65, `frames a second: ${rate.toFixed(1)}`);

    // The music: SDL's audio context runs once the page was clicked.
    const audio = await page.evaluate(() => {
      const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
      return context ? context.state : 'none';
    });
    assert.equal(audio, 'running');

    // F12 hands the player the screenshot as a download.
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }), page.keyboard.press('F12')]);
    assert.match(download.suggestedFilename(), /^zorvanel-\d{8}-\d{6}(-\d+)?\.png$/);
    const picture = readFileSync(await download.path());
    assert.ok(picture.length > 10000 && picture.subarray(1, 4).toString() === 'PNG', `a PNG picture of ${picture.length} bytes`);

    // The campaign's date is stored as the days pass (Escape closes the welcome pop-up as its
    // close button does, and the calendar runs); a new page, with nothing in memory, finds that
    // date and the save in the browser's storage.
    const storedDay = () => {
      if (!FS.analyzePath('/zorvanel/settings.xml').exists) return 0;
      const settings = FS.readFile('/zorvanel/settings.xml', { encoding: 'utf8' });
      const day = /key="time_day" value="(\d+)"/.exec(settings);
      return day ? Number(day[1]) : 0;
    };
    const saveDigest = async () => Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', FS.readFile('/zorvanel/save.db')))).join(',');
    await page.keyboard.press('Escape');
    await page.waitForFunction(`(${storedDay})() >= 3`, null, { timeout: 90000, polling: 500 });
    await page.waitForTimeout(500);  // the copy into IndexedDB follows the write
    const day = await page.evaluate(storedDay);
    const save = await page.evaluate(saveDigest);
    await page.reload();
    await waitForScene(page, 'MenuScene', 120000);
    const kept = await page.evaluate(() => FS.readdir('/zorvanel'));
    assert.equal(await page.evaluate(storedDay), day, 'the day the campaign had reached, after a reload');
    assert.equal(await page.evaluate(saveDigest), save, 'the save after a reload is the one stored before it');
    await page.screenshot({ path: path.join(shots, '5-after-reload.png') });

    // Full screen from the button: the game's picture takes the whole height, in its own shape.
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement && Module.canvas.height === window.innerHeight &&
      Math.abs(Module.canvas.width / Module.canvas.height - 4 / 3) < 0.01, null, { timeout: 5000 });
    await page.waitForTimeout(500);
    await page.screenshot({ path: path.join(shots, '6-full-screen.png') });

    assert.deepEqual(dialogs, [], 'no dialog asked the player anything');
    assert.deepEqual(problems, []);
    console.log(`web: first visit ${(firstVisit / 1e6).toFixed(1)} MB; ${rate.toFixed(1)} frames a second on the map; kept: ${kept.join(', ')}`);
  } finally {
    await browser.close();
    server.kill();
  }
});
