// How the sanitizers' runtime treats the libraries that the tests load, the graphics driver first.
#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps memory in its own globals, which would look leaked once it is unloaded.
extern "C" int dlclose(void*) { return 0; }

// A library loaded at run time (the graphics driver and its shader compiler) gives each thread that
// uses its thread-local storage a block from the heap. The runtime guesses where such a block ends
// by a rule that only held for old C libraries: a block that begins 16 bytes past a page is taken
// to follow a header, and the heap's own bookkeeping in front of it is read as the block's bounds.
// The leak check at exit then scans from a wild address and dies ("Tracer caught signal 11"). Where
// a block lands depends on how the threads' allocations fall, so this struck only now and then.
//
// Without the guess those blocks are not scanned. That could only report more leaks, never hide
// one, and our own libraries are linked rather than loaded, so their thread-local storage is still
// scanned with each thread.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
