package com.tesselwerk.api;

/** Answers a location request from another thread, as a phone does, or from the caller's own. */
public class Map {
    private static native void LocationCB(double latitude, double longitude);

    public static void load(String library) {
        System.load(library);
    }

    public static void getLocaltion() throws InterruptedException {
        Thread receiver = new Thread(() -> LocationCB(48.8566, 2.3522));
        receiver.start();
        receiver.join();
    }

    public static void answerHere(double latitude, double longitude) {
        LocationCB(latitude, longitude);
    }
}
