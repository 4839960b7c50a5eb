// The game's files in the origin's private file system, for FileSystem.cpp. The game runs in a
// Web Worker, where an open file is read through FileReaderSync and written through a
// FileSystemSyncAccessHandle, both synchronous; what the browser only answers later suspends the
// game through Asyncify. Every function returns a FileError::Kind.
mergeInto(LibraryManager.library, {
  $WebFiles: {
    // FileError::Kind, in the order its enum declares them.
    kind: {None: 0, Missing: 1, Exists: 2, NoPermission: 3, DiskFull: 5, Folder: 6,
           NotAPlainFile: 7, ChangedMeanwhile: 8, DiskError: 9, HeldByAnother: 10, InUse: 11,
           Other: 13},
    // The open files by their handles; emscripten writes this object out as a literal, which
    // keeps no Map.
    open: {},
    nextHandle: 1,
    errorOf: function(error) {
      const kind = WebFiles.kind;
      switch (error && error.name) {
        case 'NotFoundError': return kind.Missing;
        case 'TypeMismatchError': return kind.Folder;
        case 'QuotaExceededError': return kind.DiskFull;
        case 'NoModificationAllowedError': return kind.InUse;
        case 'NotAllowedError': case 'SecurityError': return kind.NoPermission;
        case 'NotReadableError': return kind.ChangedMeanwhile;
        case 'InvalidStateError': return kind.DiskError;
        default: return kind.Other;
      }
    },
    // The folder a path names and the last name in it; the root's name is ''.
    place: async function(path) {
      const names = path.split('/').filter(name => name !== '' && name !== '.');
      let folder = await navigator.storage.getDirectory();
      const last = names.pop();
      for (const name of names) folder = await folder.getDirectoryHandle(name);
      return {folder: folder, name: last === undefined ? '' : last};
    },
    fileAt: async function(path) {
      const place = await WebFiles.place(path);
      return place.folder.getFileHandle(place.name);
    },
    exists: async function(folder, name) {
      try {
        await folder.getFileHandle(name);
        return true;
      } catch (error) {
        if (error.name === 'TypeMismatchError') return true;
        if (error.name === 'NotFoundError') return false;
        throw error;
      }
    },
    openedAt: function(path) {
      for (const file of Object.values(WebFiles.open)) if (file.path === path && file.access) return file;
      return null;
    },
    add: function(file, handlePointer) {
      const handle = WebFiles.nextHandle++;
      WebFiles.open[handle] = file;
      HEAP32[handlePointer >> 2] = handle;
      return WebFiles.kind.None;
    },
    // Runs a step the browser answers later; the game waits for it.
    later: function(step) {
      return Asyncify.handleAsync(async () => {
        try {
          return await step();
        } catch (error) {
          return WebFiles.errorOf(error);
        }
      });
    },
    now: function(step) {
      try {
        return step();
      } catch (error) {
        return WebFiles.errorOf(error);
      }
    },
  },

  // Reading takes a snapshot of the file; writing holds the file's only access handle.
  steinfall_files_open__deps: ['$WebFiles'],
  steinfall_files_open: function(pathPointer, mode, handlePointer) {
    const path = UTF8ToString(pathPointer);
    return WebFiles.later(async () => {
      const place = await WebFiles.place(path);
      const creating = mode >= 2;
      if (creating && await WebFiles.exists(place.folder, place.name)) {
        return WebFiles.kind.Exists;
      }
      const entry = await place.folder.getFileHandle(place.name, {create: creating});
      if (mode === 0) {
        const snapshot = await entry.getFile();
        return WebFiles.add({path: path, snapshot: snapshot, position: 0}, handlePointer);
      }
      const identity = creating ? Date.now() : (await entry.getFile()).lastModified;
      const access = await entry.createSyncAccessHandle();
      return WebFiles.add({path: path, access: access, identity: identity}, handlePointer);
    });
  },

  steinfall_files_read__deps: ['$WebFiles'],
  steinfall_files_read: function(handle, buffer, size, gotPointer) {
    return WebFiles.now(() => {
      const file = WebFiles.open[handle];
      const slice = file.snapshot.slice(file.position, file.position + size);
      const bytes = new Uint8Array(new FileReaderSync().readAsArrayBuffer(slice));
      HEAPU8.set(bytes, buffer);
      file.position += bytes.length;
      HEAPU32[gotPointer >> 2] = bytes.length;
      return WebFiles.kind.None;
    });
  },

  // Every write goes to the end: the game writes its files from the start or appends to them.
  steinfall_files_write__deps: ['$WebFiles'],
  steinfall_files_write: function(handle, bytes, size) {
    return WebFiles.now(() => {
      const access = WebFiles.open[handle].access;
      let written = 0;
      while (written < size) {
        const part = HEAPU8.subarray(bytes + written, bytes + size);
        const wrote = access.write(part, {at: access.getSize()});
        if (wrote === 0) return WebFiles.kind.DiskFull;
        written += wrote;
      }
      return WebFiles.kind.None;
    });
  },

  steinfall_files_sync__deps: ['$WebFiles'],
  steinfall_files_sync: function(handle) {
    return WebFiles.now(() => {
      const file = WebFiles.open[handle];
      if (file.access) file.access.flush();
      return WebFiles.kind.None;
    });
  },

  steinfall_files_truncate__deps: ['$WebFiles'],
  steinfall_files_truncate: function(handle, size) {
    return WebFiles.now(() => {
      WebFiles.open[handle].access.truncate(size);
      return WebFiles.kind.None;
    });
  },

  steinfall_files_close__deps: ['$WebFiles'],
  steinfall_files_close: function(handle) {
    return WebFiles.now(() => {
      const file = WebFiles.open[handle];
      delete WebFiles.open[handle];
      if (file.access) file.access.close();
      if (file.release) file.release();
      return WebFiles.kind.None;
    });
  },

  // A file's number is the time it was last written: a move keeps it, another file has another.
  steinfall_files_status_of__deps: ['$WebFiles'],
  steinfall_files_status_of: function(handle, sizePointer, identityPointer) {
    return WebFiles.now(() => {
      const file = WebFiles.open[handle];
      HEAPF64[sizePointer >> 3] = file.access ? file.access.getSize() : file.snapshot.size;
      HEAPF64[identityPointer >> 3] = file.access ? file.identity : file.snapshot.lastModified;
      return WebFiles.kind.None;
    });
  },

  steinfall_files_status_at__deps: ['$WebFiles'],
  steinfall_files_status_at: function(pathPointer, kindPointer, sizePointer, identityPointer) {
    const path = UTF8ToString(pathPointer);
    return WebFiles.later(async () => {
      const place = await WebFiles.place(path);
      if (place.name === '') {
        HEAP32[kindPointer >> 2] = 2;
        return WebFiles.kind.None;
      }
      const opened = WebFiles.openedAt(path);
      if (opened) {
        HEAP32[kindPointer >> 2] = 1;
        HEAPF64[sizePointer >> 3] = opened.access.getSize();
        HEAPF64[identityPointer >> 3] = opened.identity;
        return WebFiles.kind.None;
      }
      try {
        const file = await (await place.folder.getFileHandle(place.name)).getFile();
        HEAP32[kindPointer >> 2] = 1;
        HEAPF64[sizePointer >> 3] = file.size;
        HEAPF64[identityPointer >> 3] = file.lastModified;
      } catch (error) {
        if (error.name !== 'TypeMismatchError') throw error;
        await place.folder.getDirectoryHandle(place.name);
        HEAP32[kindPointer >> 2] = 2;
      }
      return WebFiles.kind.None;
    });
  },

  // One lock per folder among all pages of the site: it is held until its handle is closed or
  // the page goes.
  steinfall_files_lock__deps: ['$WebFiles'],
  steinfall_files_lock: function(pathPointer, handlePointer) {
    const path = UTF8ToString(pathPointer);
    return WebFiles.later(async () => {
      const file = {path: path};
      const granted = await new Promise(answer => {
        navigator.locks.request('STEINFALL ' + path, {ifAvailable: true}, lock => {
          answer(lock !== null);
          if (lock === null) return null;
          return new Promise(release => file.release = release);
        });
      });
      if (!granted) return WebFiles.kind.HeldByAnother;
      return WebFiles.add(file, handlePointer);
    });
  },

  steinfall_files_rename__deps: ['$WebFiles'],
  steinfall_files_rename: function(fromPointer, toPointer, replace) {
    const from = UTF8ToString(fromPointer);
    const to = UTF8ToString(toPointer);
    return WebFiles.later(async () => {
      const source = await WebFiles.fileAt(from);
      const target = await WebFiles.place(to);
      if (!replace && await WebFiles.exists(target.folder, target.name)) {
        return WebFiles.kind.Exists;
      }
      // A move onto a file replaces it in one step.
      await source.move(target.folder, target.name);
      return WebFiles.kind.None;
    });
  },

  steinfall_files_remove__deps: ['$WebFiles'],
  steinfall_files_remove: function(pathPointer) {
    const path = UTF8ToString(pathPointer);
    return WebFiles.later(async () => {
      const place = await WebFiles.place(path);
      await place.folder.getFileHandle(place.name);
      await place.folder.removeEntry(place.name);
      return WebFiles.kind.None;
    });
  },
});
