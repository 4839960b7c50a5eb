// "Dateien sichern" and "Dateien laden": the game's folder in the browser as a zip, and files
// from a zip or from a desktop's folder into it. Files are bytes; a zip written here stores them
// as they are, a zip read here may also hold them compressed (deflate), as desktop tools write.
'use strict';

const crcTable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let bit = 0; bit < 8; ++bit) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let crc = 0xFFFFFFFF;
  for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xFF] ^ (crc >>> 8);
  return (crc ^ 0xFFFFFFFF) >>> 0;
}

// A zip of [{name, bytes}], each stored, with the time of the moment.
function zipOf(files) {
  const now = new Date();
  const time = (now.getHours() << 11) | (now.getMinutes() << 5) | (now.getSeconds() >> 1);
  const date = ((now.getFullYear() - 1980) << 9) | ((now.getMonth() + 1) << 5) | now.getDate();
  const parts = [];
  const directory = [];
  let offset = 0;
  for (const file of files) {
    const name = new TextEncoder().encode(file.name);
    const crc = crc32(file.bytes);
    const header = (signature, extra) => {
      const fields = new DataView(new ArrayBuffer(extra ? 46 : 30));
      let at = 0;
      const put = (value, size) => {
        if (size === 2) fields.setUint16(at, value, true);
        else fields.setUint32(at, value, true);
        at += size;
      };
      put(signature, 4);
      if (extra) put(20, 2);
      put(20, 2);
      put(0x0800, 2);  // names in UTF-8
      put(0, 2);
      put(time, 2);
      put(date, 2);
      put(crc, 4);
      put(file.bytes.length, 4);
      put(file.bytes.length, 4);
      put(name.length, 2);
      put(0, 2);
      if (extra) {
        put(0, 2);
        put(0, 2);
        put(0, 2);
        put(0, 4);
        put(offset, 4);
      }
      return new Uint8Array(fields.buffer);
    };
    const local = header(0x04034b50, false);
    parts.push(local, name, file.bytes);
    directory.push(header(0x02014b50, true), name);
    offset += local.length + name.length + file.bytes.length;
  }
  const size = directory.reduce((sum, part) => sum + part.length, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true);
  end.setUint16(8, files.length, true);
  end.setUint16(10, files.length, true);
  end.setUint32(12, size, true);
  end.setUint32(16, offset, true);
  return new Blob([...parts, ...directory, new Uint8Array(end.buffer)], {type: 'application/zip'});
}

// The files of a zip, by their names without folders; folders themselves are left out.
async function filesInZip(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let end = bytes.length - 22;
  while (end >= 0 && view.getUint32(end, true) !== 0x06054b50) --end;
  if (end < 0) throw new Error('keine Zip-Datei');
  const count = view.getUint16(end + 10, true);
  let at = view.getUint32(end + 16, true);
  const files = [];
  for (let entry = 0; entry < count; ++entry) {
    const method = view.getUint16(at + 10, true);
    const packed = view.getUint32(at + 20, true);
    const nameLength = view.getUint16(at + 28, true);
    const skip = view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
    const local = view.getUint32(at + 42, true);
    const name = new TextDecoder().decode(bytes.subarray(at + 46, at + 46 + nameLength));
    at += 46 + nameLength + skip;
    const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    const data = bytes.subarray(start, start + packed);
    const base = name.split('/').pop();
    if (!base) continue;
    if (method !== 0 && method !== 8) throw new Error(`${base}: unbekannte Kompression`);
    const unpacked = method === 0 ? data : new Uint8Array(await new Response(
        new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw'))).arrayBuffer());
    files.push({name: base, bytes: unpacked});
  }
  return files;
}

async function gameFolder() {
  return (await navigator.storage.getDirectory()).getDirectoryHandle('STEINFALL', {create: true});
}

// Every file of the game's folder, for "Dateien sichern".
async function folderAsZip() {
  const folder = await gameFolder();
  const files = [];
  for await (const [name, handle] of folder.entries()) {
    if (handle.kind !== 'file') continue;
    files.push({name: name, bytes: new Uint8Array(await (await handle.getFile()).arrayBuffer())});
  }
  files.sort((a, b) => a.name.localeCompare(b.name));
  return zipOf(files);
}

// 2026-12-13-1405, as the game names a file it keeps aside.
function stamp(now) {
  const two = number => String(number).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}-` +
         `${two(now.getHours())}${two(now.getMinutes())}`;
}

// Writes the chosen files into the game's folder while no game runs. A file of the same name
// that differs is first kept aside under a new name, Datensammlung-2026-12-13-1405.bak, as the
// game keeps a stray file: nothing is lost. Gives the sentences that tell what happened.
async function loadFiles(chosen) {
  const folder = await gameFolder();
  const kept = [];
  const loaded = [];
  for (const file of chosen) {
    let old = null;
    try {
      old = new Uint8Array(await (await (await folder.getFileHandle(file.name)).getFile())
          .arrayBuffer());
    } catch (error) {
      if (error.name !== 'NotFoundError') throw error;
    }
    const same = old && old.length === file.bytes.length && old.every((b, i) => b === file.bytes[i]);
    if (old && !same) kept.push(`"${file.name}" als "${await keepAside(folder, file.name)}"`);
    const writable = await (await folder.getFileHandle(file.name, {create: true})).createWritable();
    await writable.write(file.bytes);
    await writable.close();
    loaded.push(`"${file.name}"`);
  }
  const told = [`Geladen: ${loaded.join(', ')}.`];
  if (kept.length) told.push(`Die bisherigen Dateien des Browsers sind aufbewahrt: ${kept.join(', ')}.`);
  return told.join(' ');
}

async function keepAside(folder, name) {
  const dot = name.indexOf('.');
  const stem = dot < 0 ? name : name.slice(0, dot);
  for (let attempt = 1; ; ++attempt) {
    const aside = `${stem}-${stamp(new Date())}${attempt > 1 ? '-' + attempt : ''}.bak`;
    try {
      await folder.getFileHandle(aside);
    } catch (error) {
      if (error.name !== 'NotFoundError') throw error;
      await (await folder.getFileHandle(name)).move(folder, aside);
      return aside;
    }
  }
}
