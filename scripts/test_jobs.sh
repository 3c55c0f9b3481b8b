# How many tests CTest runs at once. The real-input tests mostly wait as a
# user would (a message read for a while, a key held down), so more of them
# run side by side than the machine has cores.
# shellcheck shell=bash
test_jobs=$(( $(nproc) > 8 ? $(nproc) : 8 ))
