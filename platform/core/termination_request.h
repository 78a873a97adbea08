#pragma once
// Whether the session has asked the program to end (SIGTERM, SIGINT). A signal handler sets
// it, so it is one lock-free flag and nothing more; long work polls it and gives up.

// All three are async-signal-safe.
void RequestTermination() noexcept;
bool TerminationRequested() noexcept;
// Forgets a request, as at program start. For tests.
void ResetTerminationRequest() noexcept;
