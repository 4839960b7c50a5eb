// The game's Web Worker: it makes the game's folder in the origin's private file system, starts
// the game, and hands it the page's events one at a time, each once the one before is handled.
// Its names share the global scope with emscripten's (which has a run(), for one).
var Module = {};
let gameCalls = new Promise(ready => Module.onRuntimeInitialized = ready);
importScripts('steinfall.js');

// Without its folder the game cannot start, nor take events.
let folderUsable = true;

// Runs one of the game's functions; the page hears 'idle' once it is done.
function callGame(name, args = []) {
  gameCalls = gameCalls
      .then(() => folderUsable && Module.ccall(name, null, args.map(() => 'number'), args, {async: true}))
      .catch(error => postMessage({op: 'failed', text: String(error)}))
      .then(() => postMessage({op: 'idle'}));
}

gameCalls = gameCalls.then(async () => {
  try {
    const root = await navigator.storage.getDirectory();
    await root.getDirectoryHandle('STEINFALL', {create: true});
  } catch (error) {
    folderUsable = false;
    postMessage({op: 'noStorage', name: error.name});
  }
});
callGame('steinfall_start');

onmessage = event => {
  const message = event.data;
  switch (message.type) {
    case 'click': callGame('steinfall_click', [message.control]); break;
    case 'key': callGame('steinfall_key', [message.character, message.plain, message.repeated]); break;
    case 'help': callGame('steinfall_help'); break;
    case 'bilanz': callGame('steinfall_bilanz'); break;
    case 'errorClosed': {
      const closed = self.errorBoxClosed;
      self.errorBoxClosed = null;
      if (closed) closed();
      break;
    }
  }
};

