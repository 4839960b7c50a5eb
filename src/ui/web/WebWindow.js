// How the game in its Web Worker talks to its page: every message goes out at once; an error box
// waits for the player's answer, which the worker's script hands to self.errorBoxClosed.
mergeInto(LibraryManager.library, {
  steinfall_page_send: function(json) {
    postMessage(JSON.parse(UTF8ToString(json)));
  },

  steinfall_page_show_error: function(title, message) {
    const box = {op: 'error', title: UTF8ToString(title), text: UTF8ToString(message)};
    return Asyncify.handleAsync(() => new Promise(closed => {
      self.errorBoxClosed = closed;
      postMessage(box);
    }));
  },
});
