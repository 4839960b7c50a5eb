// The test's settings (TestSettings.js) for the test program.
mergeInto(LibraryManager.library, {
  steinfall_test_time: function(fields) {
    self.testSettings.time.forEach((value, index) => HEAP32[(fields >> 2) + index] = value);
  },
  steinfall_test_random: function() {
    const next = self.testSettings.random.shift();
    return next === undefined ? NaN : next;
  },
  steinfall_test_position: function(place) {
    HEAPF64[place >> 3] = self.testSettings.position[0];
    HEAPF64[(place >> 3) + 1] = self.testSettings.position[1];
  },
});
