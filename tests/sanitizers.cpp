// How the sanitizers' runtime treats the libraries that the tests load, the graphics driver above all.
#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps memory in its own globals, which would look leaked once it is unloaded.
extern "C" int dlclose(void*) { return 0; }

// A library loaded at run time (the graphics driver, and its compiler) gives each thread that uses
// its thread-local storage a block from the heap. The runtime finds where such a block ends by a
// guess made for C libraries of 2014: a block that begins 16 bytes past a page is taken to follow a
// header of that age, and the heap's own bookkeeping in front of it is read as its start and size.
// The leak check at exit then scans from a wild address and dies ("Tracer caught signal 11"). Where
// a block lands depends on how threads' allocations interleave, so this struck now and then, more
// often on a busy machine. Without the guess those blocks are not scanned: a pointer kept only there
// could be reported as a leak, but no leak can be hidden. Our own libraries are linked, not loaded,
// so their thread-local storage is scanned as before.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
