#include "keyboard.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace keyboard {
namespace {

struct Queue {
  std::mutex mutex;
  std::condition_variable arrived;
  std::condition_variable room;  // a key was taken, or the queue emptied
  std::deque<int> keys;
  std::atomic<std::size_t> count{0};
  bool closed = false;
  const Waiter* waiter = nullptr;
  std::atomic<bool> hopeless{false};  // closed, and no window gives keys

  void update() { hopeless.store(closed && !(waiter && waiter->gives_keys), std::memory_order_release); }
};

// Never destroyed: the reader thread may still hold it while the program exits.
Queue& queue() {
  static Queue* q = new Queue;
  return *q;
}

}  // namespace

void push(int code) {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  q.keys.push_back(code);
  q.count.store(q.keys.size(), std::memory_order_release);
  if (q.waiter) q.waiter->wake();
  q.arrived.notify_all();
}

void push_waiting(int code) {
  Queue& q = queue();
  {
    std::unique_lock lock(q.mutex);
    q.room.wait(lock, [&] { return q.keys.size() < kCapacity; });
  }
  push(code);
}

void close_input() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  q.closed = true;
  q.update();
  if (q.waiter) q.waiter->wake();
  q.arrived.notify_all();
}

std::size_t waiting() { return queue().count.load(std::memory_order_acquire); }

bool exhausted() {
  Queue& q = queue();
  // Closing comes after the last push: read the flag first, then the count.
  if (!q.hopeless.load(std::memory_order_acquire)) return false;
  return q.count.load(std::memory_order_acquire) == 0;
}

int take() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  if (q.keys.empty()) return 0;
  int code = q.keys.front();
  q.keys.pop_front();
  q.count.store(q.keys.size(), std::memory_order_release);
  q.room.notify_one();
  return code;
}

void set_waiter(const Waiter* waiter) {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  q.waiter = waiter;
  q.update();
  q.arrived.notify_all();
}

bool wait_key() {
  Queue& q = queue();
  for (;;) {
    std::unique_lock lock(q.mutex);
    if (!q.keys.empty()) return true;
    const Waiter* w = q.waiter;
    if (w == nullptr) {
      if (q.closed) return false;
      q.arrived.wait(lock, [&] { return !q.keys.empty() || q.closed || q.waiter; });
      continue;
    }
    if (q.closed && !w->gives_keys) return false;
    lock.unlock();
    w->wait();  // the window's events; a key from another thread wakes it
  }
}

void reset() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  q.keys.clear();
  q.count.store(0, std::memory_order_release);
  q.room.notify_all();
  q.closed = false;
  q.update();
}

}  // namespace keyboard
