// The target that compiles the shared precompiled header (cmake/targets.cmake); nothing else.
