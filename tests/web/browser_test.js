// The game's page in headless Chromium and Firefox ESR, driven by puppeteer-core through the
// browsers Debian installs: the recorded session by mouse and keyboard leaves the same files as
// on the desktop, a second tab is refused, and (Chromium) the controls carry their names, the
// memory survives a renderer killed in the middle of its rewrite, and a full quota is told.
//
//   node browser_test.js TEST_SITE EXPECTED_FOLDER [chromium|firefox]...
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const [site, expected, ...chosen] = process.argv.slice(2);
const browsers = {
  chromium: {executablePath: '/usr/bin/chromium', args: ['--no-sandbox']},
  firefox: {browser: 'firefox', executablePath: '/usr/bin/firefox-esr'},
};

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.css': 'text/css', '.png': 'image/png', '.webmanifest': 'application/manifest+json'};

function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'text/plain'});
      response.end(bytes);
    });
  });
  return new Promise(ready => server.listen(0, '127.0.0.1', () => ready(server)));
}

// --- The origin's private file system, seen from a page of the site ---------------------------

// Empties it and writes the given files: the game's folder's, and the test's settings.
async function prepare(page, files, settings) {
  await page.goto(origin + '/blank.html');
  await page.evaluate(async (files, settings) => {
    const root = await navigator.storage.getDirectory();
    for await (const name of root.keys()) await root.removeEntry(name, {recursive: true});
    const write = async (folder, name, text) => {
      const writable = await (await folder.getFileHandle(name, {create: true})).createWritable();
      await writable.write(Uint8Array.from(text, c => c.charCodeAt(0)));
      await writable.close();
    };
    const game = await root.getDirectoryHandle('STEINFALL', {create: true});
    for (const [name, text] of Object.entries(files)) await write(game, name, text);
    await write(root, 'steinfall-test.json', JSON.stringify(settings));
  }, files, settings);
}

// The settings a page started from now on reads; the running game keeps its own.
async function settle(page, settings) {
  await page.evaluate(async settings => {
    const root = await navigator.storage.getDirectory();
    const writable = await (await root.getFileHandle('steinfall-test.json')).createWritable();
    await writable.write(JSON.stringify(settings));
    await writable.close();
  }, settings);
}

// The game's files, each as a string of its bytes.
async function filesOf(page) {
  return page.evaluate(async () => {
    const root = await navigator.storage.getDirectory();
    const game = await root.getDirectoryHandle('STEINFALL');
    const files = {};
    for await (const [name, handle] of game.entries()) {
      const bytes = new Uint8Array(await (await handle.getFile()).arrayBuffer());
      let text = '';
      for (let at = 0; at < bytes.length; at += 8192) {
        text += String.fromCharCode(...bytes.subarray(at, at + 8192));
      }
      files[name] = text;
    }
    return files;
  });
}

function expectFiles(files, set, names) {
  for (const name of names) {
    const kept = fs.readFileSync(path.join(expected, set, name), 'latin1');
    assert.equal(files[name], kept, `${name} differs from ${set}/${name}`);
  }
}

// --- The page ---------------------------------------------------------------------------------

async function open(page) {
  await page.goto(origin + '/index.html');
  await handled(page);
}

// Waits until the page has given the game more than `events` events and the game has handled
// them all.
function handled(page, events = -1) {
  return page.waitForFunction(events => {
    const root = document.documentElement;
    return Number(root.dataset.events) > events && root.dataset.pending === '0';
  }, {timeout: 20000}, events);
}

const eventsGiven = page => page.evaluate(() => Number(document.documentElement.dataset.events));

async function at(page, minute, second) {
  await page.evaluate(async time => {
    const channel = new BroadcastChannel('steinfall-test');
    const set = new Promise(answer => channel.onmessage = answer);
    channel.postMessage({time: time});
    await set;
    channel.close();
  }, [2026, 3, 5, 9, minute, second]);
}

async function click(page, control) {
  const events = await eventsGiven(page);
  await page.click(`#${control}` + (control.startsWith('Check') ? ' input' : ''));
  await handled(page, events);
}

async function press(page, key) {
  const events = await eventsGiven(page);
  await page.keyboard.press(key);
  await handled(page, events);
}

async function tabTo(page, control) {
  for (let presses = 0; presses < 30; ++presses) {
    const focused =
        await page.evaluate(() => (document.activeElement.closest('[id]') || {}).id);
    if (focused === control) return;
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab does not reach ${control}`);
}

async function errorBox(page) {
  await page.waitForSelector('#box[open]', {timeout: 20000});
  return page.$eval('#box-text', box => box.textContent);
}

// --- The recorded session ---------------------------------------------------------------------

// The memory the recorded session starts with, as tests/RecordedSession.h writes it.
function recordedMemory() {
  const position = pieces => {
    const cells = Array(42).fill('o');
    for (const [cell, piece] of pieces) cells[cell] = piece;
    return cells.join('');
  };
  const swapped = text => text.replace(/[CM]/g, piece => (piece === 'C' ? 'M' : 'C'));
  const trial0 = position([[0, 'C'], [1, 'M'], [2, 'M'], [5, 'C']]);
  const trial4 = position([[1, 'M'], [2, 'M'], [4, 'C'], [5, 'C']]);
  const trial6 = position([[1, 'M'], [2, 'M'], [5, 'C'], [6, 'C']]);
  return 'Datensammlung.txt\r\nvon Hand\r\nangelegt\r\n' + `-${trial0} 2\r\n` +
         `M${position([[20, 'M']])}-1\r\n` + `-${trial6} 5\r\n` + `C${swapped(trial4)} 30\r\n`;
}

const forColumn = column => (column + 0.5) / 7;
const humanBegins = 0.25;
const computerBegins = 0.75;

async function recordedSession(page) {
  await prepare(page, {'Datensammlung.txt': recordedMemory()}, {
    time: [2026, 3, 5, 9, 7, 5],
    random: [humanBegins, forColumn(5), forColumn(3), computerBegins, forColumn(4)],
    position: [-1440, 2400],
  });
  await open(page);
  assert.equal(await page.title(), 'STEINFALL - V2.6');

  await at(page, 10, 0);
  await press(page, '1');
  assert.equal(await page.$eval('#news', news => news.textContent),
               'Spieler: Spalte 1. Am Zug: Computer.');
  await click(page, 'Check2');  // rolled
  await at(page, 10, 30);
  await tabTo(page, 'Label1');
  await press(page, 'Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Bild1',
               'the pressed label was disabled');
  await at(page, 11, 0);
  await click(page, 'Command4');
  await click(page, 'Check2');  // computed
  await at(page, 11, 30);
  await click(page, 'Label1');
  await at(page, 12, 0);
  await tabTo(page, 'Label7');
  await press(page, ' ');  // good move
  await at(page, 12, 30);
  await press(page, 'Numpad2');
  await at(page, 13, 0);
  await click(page, 'Command8');  // a second person moves for the computer
  await at(page, 13, 30);
  await tabTo(page, 'Command6');
  await press(page, ' ');
  await at(page, 14, 0);
  await click(page, 'Label3');  // human wins
  await at(page, 14, 30);
  await click(page, 'Command9');
  await at(page, 15, 0);
  await click(page, 'Label4');  // draw
  await tabTo(page, 'Check3');
  await press(page, 'Enter');  // templates off
  await at(page, 15, 30);
  await click(page, 'Command1');
  assert.ok(await page.$eval('#ended', ended => !ended.hidden), 'the page says the game ended');
  expectFiles(await filesOf(page), 'session',
              ['Quarlik.log', 'Quarlik.cfg', 'Datensammlung.txt', 'LetztesSpiel.log']);

  await settle(page, {time: [2026, 12, 24, 18, 0, 0], random: [humanBegins]});
  await open(page);
  assert.equal(await page.$eval('#Check3 input', box => box.checked), false);
  expectFiles(await filesOf(page), 'second_start',
              ['Quarlik.log', 'LetztesSpiel.log', 'Datensammlung.txt']);
}

// A second page of the site tells that STEINFALL runs already, and leaves every file alone.
async function secondTabRefused(page, browser) {
  await prepare(page, {}, {random: [humanBegins]});
  await open(page);
  const before = await filesOf(page);
  const second = await browser.newPage();
  await second.goto(origin + '/index.html');
  assert.match(await errorBox(second), /läuft STEINFALL schon/);
  await second.click('#box button');
  await second.waitForSelector('#ended:not([hidden])');
  assert.ok(await second.$eval('#ended-saved', saved => saved.hidden), 'nothing was saved');
  assert.deepEqual(await filesOf(page), before);
  await second.close();
}

// F1 shows the keys and the help texts, F2 the player's record with its learning curve; Escape
// closes either, and the game goes on.
async function helpAndRecordOnF1AndF2(page) {
  await prepare(page, {}, {random: manyRandomNumbers});
  await open(page);
  for (const [key, dialog, title, text] of [
         ['F1', '#help', 'STEINFALL - Hilfe', /Anleitung/],
         ['F2', '#bilanz', 'STEINFALL - Bilanz', /^Erklärte Spiele: 0\n/]]) {
    await press(page, key);
    assert.equal(await page.$eval(`${dialog} h2`, heading => heading.textContent), title);
    assert.match(await page.$eval(`${dialog} pre`, shown => shown.textContent), text);
    await page.keyboard.press('Escape');
    await page.waitForSelector(`${dialog}:not([open])`);
  }
  await press(page, '3');
  assert.equal(await page.$eval('#news', news => news.textContent),
               'Spieler: Spalte 3. Am Zug: Computer.');
}

// Closing the tab while a declared game is not yet learnt makes the browser ask first.
async function leavingAnUnlearntGameAsksFirst(page, browser) {
  const leaving = await browser.newPage();
  await prepare(leaving, {}, {random: manyRandomNumbers});
  await open(leaving);
  await click(leaving, 'Label3');
  const asked = new Promise(answer => leaving.once('dialog', dialog => {
    answer(dialog.type());
    dialog.accept();
  }));
  await leaving.close({runBeforeUnload: true});
  const none = new Promise(answer => setTimeout(() => answer('no question'), 5000));
  assert.equal(await Promise.race([asked, none]), 'beforeunload');
}

// Every control a screen reader may press, and the board, by its name from the game's table.
async function namesInTheAccessibilityTree(page) {
  await prepare(page, {}, {random: [humanBegins]});
  await open(page);
  const named = [];
  const walk = node => {
    if (['button', 'checkbox', 'image'].includes(node.role)) named.push(`${node.role} ${node.name}`);
    for (const child of node.children || []) walk(child);
  };
  const window = await page.$('#stage');
  walk(await page.accessibility.snapshot({root: window, interestingOnly: false}));
  assert.deepEqual(named.sort(), [
    'button Computer gewinnt', 'button Computer zieht', 'button Spalte 0', 'button Spalte 1',
    'button Spalte 2', 'button Spalte 3', 'button Spalte 4', 'button Spalte 5',
    'button Spalte 6', 'button Spieler gewinnt', 'button Unentschieden',
    'checkbox Schalter 2. Spieler', 'checkbox Schalter Computer: nächsten Zug',
    'checkbox Schalter Muster erkennen', 'image Spielbrett',
  ]);
}

// --- The memory under a crashed page (Chromium) -------------------------------------------------

// A memory of `lines` positions, as the desktop's tests generate it: a position for every
// number, its cells the number's digits to base 3.
function generatedMemory(lines) {
  const parts = ['Datensammlung.txt\r\nzweite Zeile\r\ndritte Zeile\r\n'];
  for (let number = 0; number < lines; ++number) {
    let position = '';
    for (let cell = 0, rest = number; cell < 42; ++cell, rest = Math.floor(rest / 3)) {
      position += 'oCM'[rest % 3];
    }
    const value = (number % 5) - 2;
    parts.push(`-${position}${value < 0 ? value : ' ' + value}\r\n`);
  }
  return parts.join('');
}

const manyRandomNumbers = Array(40).fill(humanBegins);

// A file's bytes as a SHA-256 digest, read in the page: cheaper than carrying 4.5 MB out. The
// game's memory, or a file beside the game's folder.
function digestOf(page, names = ['STEINFALL', 'Datensammlung.txt']) {
  return page.evaluate(async names => {
    let folder = await navigator.storage.getDirectory();
    for (const name of names.slice(0, -1)) folder = await folder.getDirectoryHandle(name);
    const file = await (await folder.getFileHandle(names[names.length - 1])).getFile();
    const digest = await crypto.subtle.digest('SHA-256', await file.arrayBuffer());
    return Array.from(new Uint8Array(digest), byte => byte.toString(16)).join('');
  }, names);
}

// Up to the reward: a move of each side, then "Guter Zug", which rewrites the memory. The game
// starts on the memory kept in "killed-memory.txt" beside its folder.
async function playToTheReward(page) {
  await page.goto(origin + '/blank.html');
  await page.evaluate(async () => {
    const root = await navigator.storage.getDirectory();
    await root.removeEntry('STEINFALL', {recursive: true}).catch(() => {});
    const game = await root.getDirectoryHandle('STEINFALL', {create: true});
    const kept = await (await root.getFileHandle('killed-memory.txt')).getFile();
    const writable =
        await (await game.getFileHandle('Datensammlung.txt', {create: true})).createWritable();
    await writable.write(kept);
    await writable.close();
  });
  await open(page);
  await press(page, '3');
  await click(page, 'Label1');
  await page.click('#Label7');
  return Date.now();
}

// The renderer, and with it the game's worker, killed at random moments of the memory's
// rewrite: the next start finds the old memory or the new one, and says nothing.
async function memorySurvivesKilledRewrites(page, browser) {
  await prepare(page, {}, {random: manyRandomNumbers});
  await page.evaluate(async memory => {
    const root = await navigator.storage.getDirectory();
    const writable =
        await (await root.getFileHandle('killed-memory.txt', {create: true})).createWritable();
    await writable.write(Uint8Array.from(memory, c => c.charCodeAt(0)));
    await writable.close();
  }, generatedMemory(100000));
  const old = await digestOf(page, ['killed-memory.txt']);
  const clicked = await playToTheReward(page);
  await handled(page);
  const rewriting = Date.now() - clicked;
  const rewritten = await digestOf(page);
  assert.notEqual(rewritten, old);
  const kills = 20;
  const found = {old: 0, new: 0};
  for (let kill = 0; kill < kills; ++kill) {
    await page.goto(origin + '/blank.html');  // the game there ends and lets go of its folder
    const victim = await browser.newPage();
    await playToTheReward(victim);
    await new Promise(wait => setTimeout(wait, Math.random() * rewriting * 1.2));
    const crashed = new Promise(answer => victim.once('error', answer));
    const session = await victim.createCDPSession();
    session.send('Page.crash').catch(() => {});
    await crashed;
    await victim.close();
    await open(page);
    const told = await page.evaluate(() => !!document.querySelector('#box[open]'));
    assert.ok(!told, `kill ${kill}: the start after it said something`);
    const memory = await digestOf(page);
    assert.ok(memory === old || memory === rewritten, `kill ${kill}: neither old nor new memory`);
    found[memory === old ? 'old' : 'new'] += 1;
  }
  console.log(`     ${kills} kills in a rewrite of ${rewriting} ms: old memory ${found.old} times, ` +
              `new ${found.new}`);
}

// With the origin's quota used up, start-up's first file fails and the game says why in German;
// the memory that was there stays as it was.
async function fullQuotaIsTold(page) {
  const memory = recordedMemory();
  await prepare(page, {'Datensammlung.txt': memory}, {random: manyRandomNumbers});
  const session = await page.createCDPSession();
  const usage = await page.evaluate(async () => (await navigator.storage.estimate()).usage);
  await session.send('Storage.overrideQuotaForOrigin', {origin: origin, quotaSize: usage});
  await page.goto(origin + '/index.html');
  assert.match(await errorBox(page), /der Datenträger ist voll/);
  await page.click('#box button');
  await session.send('Storage.overrideQuotaForOrigin', {origin: origin});
  assert.equal((await filesOf(page))['Datensammlung.txt'], memory);
}

// --- Moving the files --------------------------------------------------------------------------

// "Dateien sichern" gives a zip of the folder; "Dateien laden" of that zip in another browser's
// folder gives back the same bytes, and keeps that browser's own memory aside under a new name.
async function filesRoundTripThroughAZip(page) {
  await prepare(page, {'Datensammlung.txt': recordedMemory()}, {random: manyRandomNumbers});
  await open(page);
  const saved = await filesOf(page);
  const zip = await page.evaluate(async () => {
    const bytes = new Uint8Array(await (await folderAsZip()).arrayBuffer());
    let text = '';
    for (let at = 0; at < bytes.length; at += 8192) {
      text += String.fromCharCode(...bytes.subarray(at, at + 8192));
    }
    return text;
  });
  const zipFile = path.join(fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'steinfall-')),
                            'STEINFALL-Dateien.zip');
  fs.writeFileSync(zipFile, zip, 'latin1');

  const own = generatedMemory(10);
  await prepare(page, {'Datensammlung.txt': own}, {random: manyRandomNumbers});
  await open(page);
  const reloaded = page.waitForNavigation();
  await (await page.$('#chosen-files')).uploadFile(zipFile);
  await reloaded;
  await handled(page);
  const loaded = await filesOf(page);
  for (const name of ['Datensammlung.txt', 'Anleitung.txt', 'Testbilder.txt']) {
    assert.equal(loaded[name], saved[name], name);
  }
  const aside = Object.keys(loaded).filter(name => /^Datensammlung-[-0-9]+\.bak$/.test(name));
  assert.equal(aside.length, 1, Object.keys(loaded).join(' '));
  assert.equal(loaded[aside[0]], own);
  assert.match(await page.$eval('#notice', notice => notice.textContent),
               new RegExp(`"Datensammlung.txt" als "${aside[0]}"`));
}

const tests = {
  chromium: [recordedSession, secondTabRefused, namesInTheAccessibilityTree,
             memorySurvivesKilledRewrites, fullQuotaIsTold, filesRoundTripThroughAZip,
             leavingAnUnlearntGameAsksFirst, helpAndRecordOnF1AndF2],
  firefox: [recordedSession, secondTabRefused, filesRoundTripThroughAZip, helpAndRecordOnF1AndF2],
};

let origin;

async function main() {
  const server = await serve(site);
  origin = `http://127.0.0.1:${server.address().port}`;
  let failures = 0;
  for (const name of chosen.length ? chosen : Object.keys(browsers)) {
    const browser = await puppeteer.launch({headless: true, ...browsers[name]});
    for (const test of tests[name]) {
      const started = Date.now();
      const page = await browser.newPage();
      try {
        await test(page, browser);
        console.log(`ok   ${name} ${test.name} (${Date.now() - started} ms)`);
      } catch (error) {
        failures += 1;
        console.log(`FAIL ${name} ${test.name}: ${error.stack}`);
        const told = await page.evaluate(() => ['#box[open] #box-text', '#notice:not([hidden])']
            .map(selector => document.querySelector(selector))
            .filter(element => element).map(element => element.textContent)).catch(() => []);
        for (const text of told) console.log(`     the page says: ${text}`);
        const shot = path.join(require('node:os').tmpdir(), `steinfall-${name}-${test.name}.png`);
        await page.screenshot({path: shot}).then(() => console.log(`     see ${shot}`), () => {});
      }
      await page.close();
    }
    await browser.close();
  }
  server.close();
  process.exit(failures ? 1 : 0);
}

main();
