// What the browser tests set for the game in its worker: the time, the random numbers and the
// window's place. They start as the test wrote them into steinfall-test.json at the top of the
// origin's private file system, before the page opened; the time changes through the
// BroadcastChannel "steinfall-test", which answers each change with "set". This runs at the
// top of the program's script, where Module is there already.
self.testSettings = {time: [2026, 3, 5, 9, 7, 5], random: [], position: [0, 0]};
Module.preRun = [() => {
  addRunDependency('test settings');
  navigator.storage.getDirectory()
      .then(root => root.getFileHandle('steinfall-test.json'))
      .then(file => file.getFile())
      .then(file => file.text())
      .then(text => Object.assign(self.testSettings, JSON.parse(text)))
      .catch(() => {})
      .then(() => removeRunDependency('test settings'));
}];
const testChannel = new BroadcastChannel('steinfall-test');
testChannel.onmessage = event => {
  Object.assign(self.testSettings, event.data);
  testChannel.postMessage('set');
};
